; case p3_add_number_through_loaded_register_not_folded
+       1 LOD      L ecx [ecx+8]	n1
+       2 ADD      L ecx 5	n2
+ Ä      3 STO      L ecx [ecx+8]	n3
; end of p3_add_number_through_loaded_register_not_folded
