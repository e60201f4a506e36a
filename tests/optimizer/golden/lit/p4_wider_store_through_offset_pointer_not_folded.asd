; case p4_wider_store_through_offset_pointer_not_folded
+ ü      1 LIT      I dx  3	n1
+ ù      2 LOD      L edi [p]	n2
+ Å      3 ADD      L edi 4	n3
+ ≈      4 STI      I edx [edi]	n4
; end of p4_wider_store_through_offset_pointer_not_folded
