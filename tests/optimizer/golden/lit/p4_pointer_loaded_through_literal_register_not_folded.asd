; case p4_pointer_loaded_through_literal_register_not_folded
+ ü      1 LIT      I dx  3	n1
+ ù      2 LOD      L edi [edi+edx]	n2
+ Å      3 ADD      L edi 4	n3
+ ≈      4 STI      I dx  [edi]	n4
; end of p4_pointer_loaded_through_literal_register_not_folded
