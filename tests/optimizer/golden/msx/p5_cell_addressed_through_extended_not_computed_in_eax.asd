; case p5_cell_addressed_through_extended_not_computed_in_eax
+ °      1 MOVSX    L ecx bl	n1
+ ù      2 LOD      L edx [ecx]	n2
+ Å      3 ADD      L ecx edx	n3
+ †      4 MOV      L eax ecx	n4
+ Ü      5 CCALL    C	n5
; end of p5_cell_addressed_through_extended_not_computed_in_eax
