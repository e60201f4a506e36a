; rendered from lod/cases.txt: do not edit
; case p3_into_ax_before_88
+ ù      1 LOD      I bx  [w]	n1
+ †      2 MOV      I ax  bx	n2
+ à      3 CCALL16  ˙	n3
; end of p3_into_ax_before_88
