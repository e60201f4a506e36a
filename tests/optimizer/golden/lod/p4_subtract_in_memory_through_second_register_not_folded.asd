; case p4_subtract_in_memory_through_second_register_not_folded
+ ù      1 LOD      L eax [ecx]	n1
+ ù      2 LOD      L ecx [fee]	n2
+ ∆      3 SUB      L eax ecx	n3
+ ƒ      4 STO      L eax [ecx]	n4
; end of p4_subtract_in_memory_through_second_register_not_folded
