; rendered from lod/cases.txt: do not edit
; case p3_add_number_stored_elsewhere_not_folded
+       1 LOD      L eax [total]	n1
+       2 ADD      L eax 5	n2
+ Ä      3 STO      L eax [other]	n3
; end of p3_add_number_stored_elsewhere_not_folded
