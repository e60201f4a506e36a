; rendered from lod/cases.txt: do not edit
; case p3_negate_in_memory
+       1 LOD      L eax [cnt]	n1
+ £      2 NEG      L eax	n2
+ Ä      3 STO      L eax [cnt]	n3
; end of p3_negate_in_memory
