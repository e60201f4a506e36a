; case p5_literal_sum_literal_into_loaded_register_not_computed_in_eax
+ ù      1 LOD      L ecx [a]	n1
+ ü      2 LIT      L ecx 12	n2
+ Å      3 ADD      L ecx ecx	n3
+ †      4 MOV      L eax ecx	n4
+ Ü      5 CCALL    C	n5
; end of p5_literal_sum_literal_into_loaded_register_not_computed_in_eax
