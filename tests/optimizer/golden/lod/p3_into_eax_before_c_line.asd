; rendered from lod/cases.txt: do not edit
; case p3_into_eax_before_c_line
+ ù      1 LOD      L ebx [v]	n1
+ †      2 MOV      L eax ebx	n2
+ Ü      3 CCALL    ˙	n3
; end of p3_into_eax_before_c_line
