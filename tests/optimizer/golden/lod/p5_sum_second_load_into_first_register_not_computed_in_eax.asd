; case p5_sum_second_load_into_first_register_not_computed_in_eax
+ ù      1 LOD      L ecx [a]	n1
+ ù      2 LOD      L ecx [b]	n2
+ Å      3 ADD      L ecx ecx	n3
+ †      4 MOV      L eax ecx	n4
+ Ü      5 CCALL    C	n5
; end of p5_sum_second_load_into_first_register_not_computed_in_eax
