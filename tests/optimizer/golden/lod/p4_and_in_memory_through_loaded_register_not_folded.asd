; case p4_and_in_memory_through_loaded_register_not_folded
+ ù      1 LOD      L eax [eax]	n1
+ ù      2 LOD      L edx [b]	n2
+ Ç      3 AND      L eax edx	n3
+ ƒ      4 STO      L eax [eax]	n4
; end of p4_and_in_memory_through_loaded_register_not_folded
