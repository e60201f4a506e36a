; case p4_step_through_loaded_register_not_folded
+ ù      1 LOD      I cx  [ecx+4]	n1
+ ü      2 LIT      I bx  -1	n2
+ Å      3 ADD      I cx  bx	n3
+ ƒ      4 STO      I cx  [ecx+4]	n4
; end of p4_step_through_loaded_register_not_folded
