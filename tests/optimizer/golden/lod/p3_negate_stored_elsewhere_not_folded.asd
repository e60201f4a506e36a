; rendered from lod/cases.txt: do not edit
; case p3_negate_stored_elsewhere_not_folded
+       1 LOD      L eax [cnt]	n1
+ £      2 NEG      L eax	n2
+ Ä      3 STO      L eax [other]	n3
; end of p3_negate_stored_elsewhere_not_folded
