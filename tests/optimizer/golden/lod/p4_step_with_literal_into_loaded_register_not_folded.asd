; case p4_step_with_literal_into_loaded_register_not_folded
+       1 LOD      L eax [count]	n1
+ Ÿ      2 LIT      L eax 1	n2
+       3 ADD      L eax eax	n3
+ Ä      4 STO      L eax [count]	n4
; end of p4_step_with_literal_into_loaded_register_not_folded
