; case p4_load_through_own_register_computed_in_eax
+ ù      1 LOD      L ecx [ecx]	n1
+ Å      2 ADD      L ecx edx	n2
+ †      3 MOV      L eax ecx	n3
+ Ü      4 CCALL    C	n4
; end of p4_load_through_own_register_computed_in_eax
