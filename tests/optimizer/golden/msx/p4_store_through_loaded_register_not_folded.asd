; case p4_store_through_loaded_register_not_folded
+ ¡      1 MOVSX    L ebx dl	n1
+       2 LOD      L eax [m]	n2
+       3 ADD      L ebx eax	n3
+ Ä      4 STO      L ebx [eax]	n4
; end of p4_store_through_loaded_register_not_folded
