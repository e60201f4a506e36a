; case p6_push_64_bit_halves_into_one_register_not_folded
+ ù      1 LOD      l eax [q]	n1
+ ù      2 LOD      l eax [q]+4	n2
+ ©      3 PSH      l ecx	n3
+ ©      4 PSH      l ebx	n4
+ ©      5 PSH      l eax	n5
+ ©      6 PSH      l eax	n6
; end of p6_push_64_bit_halves_into_one_register_not_folded
