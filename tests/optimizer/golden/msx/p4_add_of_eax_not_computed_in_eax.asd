; rendered from msx/cases.txt: do not edit
; case p4_add_of_eax_not_computed_in_eax
+ °      1 MOVSX    L ecx I: [h]	n1
+ Å      2 ADD      L ecx eax	n2
+ †      3 MOV      L eax ecx	n3
+ Ü      4 CCALL    C	n4
; end of p4_add_of_eax_not_computed_in_eax
