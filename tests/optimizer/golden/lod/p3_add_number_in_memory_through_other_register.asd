; case p3_add_number_in_memory_through_other_register
+       1 LOD      L eax [ebx+8]	n1
+       2 ADD      L eax 5	n2
+ Ä      3 STO      L eax [ebx+8]	n3
; end of p3_add_number_in_memory_through_other_register
