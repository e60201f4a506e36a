; case p3_second_load_into_first_register_not_added
+ ù      1 LOD      L ecx [m]	n1
+ ù      2 LOD      L ecx [n]	n2
+ Å      3 ADD      L ecx ecx	n3
; end of p3_second_load_into_first_register_not_added
