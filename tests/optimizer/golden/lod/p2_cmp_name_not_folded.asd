; rendered from lod/cases.txt: do not edit
; case p2_cmp_name_not_folded
+ ù      1 LOD      L eax [x]	n1
+ á      2 CMP      L eax limit	n2
; end of p2_cmp_name_not_folded
