; case p4_and_in_memory_through_second_register_not_folded
+ ù      1 LOD      L eax [edx]	n1
+ ù      2 LOD      L edx [b]	n2
+ Ç      3 AND      L eax edx	n3
+ ƒ      4 STO      L eax [edx]	n4
; end of p4_and_in_memory_through_second_register_not_folded
