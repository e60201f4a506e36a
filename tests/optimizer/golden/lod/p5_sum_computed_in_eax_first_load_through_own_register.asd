; case p5_sum_computed_in_eax_first_load_through_own_register
+ ù      1 LOD      L ecx [ecx]	n1
+ ù      2 LOD      L edx [b]	n2
+ Å      3 ADD      L ecx edx	n3
+ †      4 MOV      L eax ecx	n4
+ Ü      5 CCALL    C	n5
; end of p5_sum_computed_in_eax_first_load_through_own_register
