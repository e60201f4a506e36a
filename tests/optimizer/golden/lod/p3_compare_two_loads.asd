; rendered from lod/cases.txt: do not edit
; case p3_compare_two_loads
+ ù      1 LOD      L eax [a]	n1
+ ù      2 LOD      L ebx [b]	n2
+ á      3 CMP      L eax ebx	n3
; end of p3_compare_two_loads
