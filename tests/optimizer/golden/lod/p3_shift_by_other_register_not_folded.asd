; rendered from lod/cases.txt: do not edit
; case p3_shift_by_other_register_not_folded
+       1 LOD      L eax [bits]	n1
+ ±      2 SHR      L eax ebx	n2
+ Ä      3 STO      L eax [bits]	n3
; end of p3_shift_by_other_register_not_folded
