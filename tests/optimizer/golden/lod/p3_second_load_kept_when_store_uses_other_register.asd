; rendered from lod/cases.txt: do not edit
; case p3_second_load_kept_when_store_uses_other_register
+       1 LOD      l eax [q]	n1
+       2 LOD      l edx [q]+4	n2
+ Ä      3 STO      L ebx [r]	n3
; end of p3_second_load_kept_when_store_uses_other_register
