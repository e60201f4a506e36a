; case p4_subtract_second_load_into_first_register_not_folded
+       1 LOD      L eax [bal]	n1
+       2 LOD      L eax [fee]	n2
+ Æ      3 SUB      L eax eax	n3
+ Ä      4 STO      L eax [bal]	n4
; end of p4_subtract_second_load_into_first_register_not_folded
