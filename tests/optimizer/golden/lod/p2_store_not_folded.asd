; rendered from lod/cases.txt: do not edit
; case p2_store_not_folded
+       1 LOD      L eax [x]	n1
+ Ä      2 STO      L eax [y]	n2
; end of p2_store_not_folded
