; case p4_decrement_in_memory_through_other_register
+ ù      1 LOD      I cx  [esi+4]	n1
+ ü      2 LIT      I dx  -1	n2
+ Å      3 ADD      I cx  dx	n3
+ ƒ      4 STO      I cx  [esi+4]	n4
; end of p4_decrement_in_memory_through_other_register
