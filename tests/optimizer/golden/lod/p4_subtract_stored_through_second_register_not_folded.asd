; case p4_subtract_stored_through_second_register_not_folded
+ ù      1 LOD      L eax [a]	n1
+ ù      2 LOD      L ecx [b]	n2
+ ∆      3 SUB      L eax ecx	n3
+ ƒ      4 STO      L eax [ecx]	n4
; end of p4_subtract_stored_through_second_register_not_folded
