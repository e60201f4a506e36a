; case p3_pointer_load_overwrites_literal_not_folded
+ ü      1 LIT      L ecx 7	n1
+ ù      2 LOD      L ecx [p]	n2
+ ≈      3 STI      L ecx [ecx]	n3
; end of p3_pointer_load_overwrites_literal_not_folded
