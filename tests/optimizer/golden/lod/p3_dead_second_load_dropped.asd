; case p3_dead_second_load_dropped
+       1 LOD      l eax [q]	n1
+       2 LOD      l edx [q]+4	n2
+ Ä      3 STO      L eax [r]	n3
; end of p3_dead_second_load_dropped
