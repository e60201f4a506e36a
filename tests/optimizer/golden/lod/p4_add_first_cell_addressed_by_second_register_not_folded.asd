; case p4_add_first_cell_addressed_by_second_register_not_folded
+       1 LOD      L ebx [ecx]	n1
+       2 LOD      L ecx [n]	n2
+       3 ADD      L ecx ebx	n3
+ Ä      4 STO      L ecx [k]	n4
; end of p4_add_first_cell_addressed_by_second_register_not_folded
