; case p5_literal_sum_literal_naming_loaded_register_halts
+ ù      1 LOD      L ecx [a]	n1
+ ü      2 LIT      L edx ecx	n2
+ Å      3 ADD      L ecx edx	n3
+ †      4 MOV      L eax ecx	n4
+ Ü      5 CCALL    C	n5
; end of p5_literal_sum_literal_naming_loaded_register_halts
