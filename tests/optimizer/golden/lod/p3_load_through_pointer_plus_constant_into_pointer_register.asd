; case p3_load_through_pointer_plus_constant_into_pointer_register
+ ù      1 LOD      L ecx [p]	n1
+ Å      2 ADD      L ecx 4	n2
+ û      3 LDI      L ecx L: [ecx]	n3
; end of p3_load_through_pointer_plus_constant_into_pointer_register
