; case p4_push_64_bit_through_low_register_not_folded
+ ù      1 LOD      l eax [eax]	n1
+ ù      2 LOD      l edx [eax]+4	n2
+ ©      3 PSH      l edx	n3
+ ©      4 PSH      l eax	n4
; end of p4_push_64_bit_through_low_register_not_folded
