; rendered from lod/cases.txt: do not edit
; case p3_self_test_becomes_compare
+       1 LOD      L eax [flag]	n1
+ ¦      2 OR       L eax eax	n2
+ ™      3 Jz       ú     L5	n3
; end of p3_self_test_becomes_compare
