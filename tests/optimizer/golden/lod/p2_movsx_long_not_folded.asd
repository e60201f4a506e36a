; rendered from lod/cases.txt: do not edit
; case p2_movsx_long_not_folded
+ ù      1 LOD      L ebx [x]	n1
+ °      2 MOVSX    L eax ebx	n2
; end of p2_movsx_long_not_folded
