; case p3_literal_through_other_pointer
+ ü      1 LIT      L ecx 7	n1
+ ù      2 LOD      L esi [p]	n2
+ ≈      3 STI      L ecx [esi]	n3
; end of p3_literal_through_other_pointer
