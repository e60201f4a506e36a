; case p4_add_stored_through_first_register_not_folded
+ ù      1 LOD      L ebx [a]	n1
+ ù      2 LOD      L ecx [b]	n2
+ Å      3 ADD      L ecx ebx	n3
+ ƒ      4 STO      L ecx [ebx]	n4
; end of p4_add_stored_through_first_register_not_folded
