; case p4_subtract_in_memory_through_loaded_register_not_folded
+ ù      1 LOD      L eax [eax]	n1
+ ù      2 LOD      L ecx [fee]	n2
+ ∆      3 SUB      L eax ecx	n3
+ ƒ      4 STO      L eax [eax]	n4
; end of p4_subtract_in_memory_through_loaded_register_not_folded
