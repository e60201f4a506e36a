; rendered from lod/cases.txt: do not edit
; case p4_add_computed_in_eax
+ ù      1 LOD      L ecx [a]	n1
+ Å      2 ADD      L ecx [b]	n2
+ †      3 MOV      L eax ecx	n3
+ Ü      4 CCALL    C	n4
; end of p4_add_computed_in_eax
