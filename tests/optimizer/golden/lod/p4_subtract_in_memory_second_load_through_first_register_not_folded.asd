; case p4_subtract_in_memory_second_load_through_first_register_not_folded
+ ù      1 LOD      L eax [a]	n1
+ ù      2 LOD      L ecx [eax]	n2
+ ∆      3 SUB      L eax ecx	n3
+ ƒ      4 STO      L eax [a]	n4
; end of p4_subtract_in_memory_second_load_through_first_register_not_folded
