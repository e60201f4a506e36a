; case p3_pointer_loaded_through_literal_not_folded
+ ü      1 LIT      L ebx 8	n1
+ ù      2 LOD      L esi [ebx-8]	n2
+ ≈      3 STI      L ebx [esi]	n3
; end of p3_pointer_loaded_through_literal_not_folded
