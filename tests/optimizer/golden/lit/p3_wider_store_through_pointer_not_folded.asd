; case p3_wider_store_through_pointer_not_folded
+ ü      1 LIT      I cx  5	n1
+ ù      2 LOD      L eax [p]	n2
+ ≈      3 STI      L ecx [eax]	n3
; end of p3_wider_store_through_pointer_not_folded
