; case p3_store_other_register_through_pointer_plus_constant
+ ù      1 LOD      L ecx [p]	n1
+ Å      2 ADD      L ecx 4	n2
+ ≈      3 STI      L edx L: [ecx]	n3
; end of p3_store_other_register_through_pointer_plus_constant
