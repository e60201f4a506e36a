; case p4_subtract_second_load_into_first_register_stored_elsewhere_not_folded
+       1 LOD      L eax [a]	n1
+       2 LOD      L eax [b]	n2
+ Æ      3 SUB      L eax eax	n3
+ Ä      4 STO      L eax [c]	n4
; end of p4_subtract_second_load_into_first_register_stored_elsewhere_not_folded
