; case p5_literal_sum_computed_in_eax_load_through_own_register
+ ù      1 LOD      L ecx [ecx]	n1
+ ü      2 LIT      L edx 12	n2
+ Å      3 ADD      L ecx edx	n3
+ †      4 MOV      L eax ecx	n4
+ Ü      5 CCALL    C	n5
; end of p5_literal_sum_computed_in_eax_load_through_own_register
