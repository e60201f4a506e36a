; case p4_push_64_bit_halves_into_one_register_not_folded
+ ù      1 LOD      l eax [q]	n1
+ ù      2 LOD      l eax [q]+4	n2
+ ©      3 PSH      l eax	n3
+ ©      4 PSH      l eax	n4
; end of p4_push_64_bit_halves_into_one_register_not_folded
