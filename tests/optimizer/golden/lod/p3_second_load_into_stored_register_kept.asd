; case p3_second_load_into_stored_register_kept
+       1 LOD      l eax [q]	n1
+       2 LOD      l eax [q]+4	n2
+ Ä      3 STO      L eax [r]	n3
; end of p3_second_load_into_stored_register_kept
