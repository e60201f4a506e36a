; case p4_and_second_load_into_first_register_not_folded
+       1 LOD      L eax [a]	n1
+       2 LOD      L eax [b]	n2
+ ‚      3 AND      L eax eax	n3
+ Ä      4 STO      L eax [c]	n4
; end of p4_and_second_load_into_first_register_not_folded
