; rendered from lod/cases.txt: do not edit
; case p3_subtract_number_stored_back_not_folded
+       1 LOD      L eax [c]	n1
+ Æ      2 SUB      L eax 3	n2
+ Ä      3 STO      L eax [c]	n3
; end of p3_subtract_number_stored_back_not_folded
