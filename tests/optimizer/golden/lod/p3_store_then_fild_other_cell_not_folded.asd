; rendered from lod/cases.txt: do not edit
; case p3_store_then_fild_other_cell_not_folded
+ ù      1 LOD      L eax [src]	n1
+ ƒ      2 STO      L eax [tmp]	n2
+ “      3 fild     L     [other]	n3
; end of p3_store_then_fild_other_cell_not_folded
