; rendered from lod/cases.txt: do not edit
; case p4_extension_of_long_half_not_computed_in_eax
+ ù      1 LOD      l eax [d]	n1
+ °      2 MOVSX    L ecx eax	n2
+ †      3 MOV      L eax ecx	n3
+ Ü      4 CCALL    C	n4
; end of p4_extension_of_long_half_not_computed_in_eax
