; case p4_push_64_bit_value_addressed_by_high_register
+ ù      1 LOD      l eax [edx]	n1
+ ù      2 LOD      l edx [edx]+4	n2
+ ©      3 PSH      l edx	n3
+ ©      4 PSH      l eax	n4
; end of p4_push_64_bit_value_addressed_by_high_register
