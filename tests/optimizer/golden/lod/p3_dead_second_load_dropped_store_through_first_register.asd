; case p3_dead_second_load_dropped_store_through_first_register
+       1 LOD      l eax [q]	n1
+       2 LOD      l edx [q]+4	n2
+ Ä      3 STO      I ax  [eax]	n3
; end of p3_dead_second_load_dropped_store_through_first_register
