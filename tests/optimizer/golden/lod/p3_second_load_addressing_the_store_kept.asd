; case p3_second_load_addressing_the_store_kept
+       1 LOD      l eax [q]	n1
+       2 LOD      l edx [q]+4	n2
+ Ä      3 STO      L eax [edx]	n3
; end of p3_second_load_addressing_the_store_kept
