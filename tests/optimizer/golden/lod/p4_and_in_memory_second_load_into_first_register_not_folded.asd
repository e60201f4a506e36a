; case p4_and_in_memory_second_load_into_first_register_not_folded
+ ù      1 LOD      L eax [a]	n1
+ ù      2 LOD      L eax [b]	n2
+ Ç      3 AND      L eax eax	n3
+ ƒ      4 STO      L eax [a]	n4
; end of p4_and_in_memory_second_load_into_first_register_not_folded
