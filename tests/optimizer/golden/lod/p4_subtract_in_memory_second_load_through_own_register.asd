; case p4_subtract_in_memory_second_load_through_own_register
+ ù      1 LOD      L eax [ebp-8]	n1
+ ù      2 LOD      L ecx [ecx]	n2
+ ∆      3 SUB      L eax ecx	n3
+ ƒ      4 STO      L eax [ebp-8]	n4
; end of p4_subtract_in_memory_second_load_through_own_register
