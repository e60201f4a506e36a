; rendered from lod/cases.txt: do not edit
; case p3_subtract_register_in_memory
+       1 LOD      L eax [c]	n1
+ Æ      2 SUB      L eax ecx	n2
+ Ä      3 STO      L eax [c]	n3
; end of p3_subtract_register_in_memory
