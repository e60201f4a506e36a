; rendered from lod/cases.txt: do not edit
; case p3_shift_by_cl_in_memory
+ ù      1 LOD      I ax  [w]	n1
+ ¡      2 SAR      I ax  cl	n2
+ ƒ      3 STO      I ax  [w]	n3
; end of p3_shift_by_cl_in_memory
