; case p4_and_64_bit_into_high_register_not_folded
+ ù      1 LOD      l eax [m]	n1
+ ù      2 LOD      l edx [m]+4	n2
+ Ç      3 AND      l edx eax	n3
+ Ç      4 AND      l ebx edx	n4
; end of p4_and_64_bit_into_high_register_not_folded
