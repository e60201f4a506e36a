; case p4_add_first_load_into_same_register_other_width_not_folded
+ ù      1 LOD      L eax [a]	n1
+ ù      2 LOD      L ax  [b]	n2
+ Å      3 ADD      L ax  eax	n3
+ ƒ      4 STO      L ax  [c]	n4
; end of p4_add_first_load_into_same_register_other_width_not_folded
