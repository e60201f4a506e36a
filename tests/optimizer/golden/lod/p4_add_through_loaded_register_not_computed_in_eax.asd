; case p4_add_through_loaded_register_not_computed_in_eax
+ ù      1 LOD      L ecx [m]	n1
+ Å      2 ADD      L ecx [ecx]	n2
+ †      3 MOV      L eax ecx	n3
+ Ü      4 CCALL    C	n4
; end of p4_add_through_loaded_register_not_computed_in_eax
