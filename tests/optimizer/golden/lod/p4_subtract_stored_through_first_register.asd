; case p4_subtract_stored_through_first_register
+       1 LOD      L eax [a]	n1
+       2 LOD      L ecx [eax]	n2
+ Æ      3 SUB      L eax ecx	n3
+ Ä      4 STO      L eax [eax]	n4
; end of p4_subtract_stored_through_first_register
