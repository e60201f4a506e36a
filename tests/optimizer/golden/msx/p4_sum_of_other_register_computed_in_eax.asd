; case p4_sum_of_other_register_computed_in_eax
+ °      1 MOVSX    L ecx bl	n1
+ Å      2 ADD      L ecx edx	n2
+ †      3 MOV      L eax ecx	n3
+ Ü      4 CCALL    C	n4
; end of p4_sum_of_other_register_computed_in_eax
