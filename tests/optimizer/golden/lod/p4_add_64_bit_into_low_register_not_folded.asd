; case p4_add_64_bit_into_low_register_not_folded
+ ù      1 LOD      l eax [m]	n1
+ ù      2 LOD      l edx [m]+4	n2
+ Å      3 ADD      l eax eax	n3
+ Ä      4 ADC      l ebx edx	n4
; end of p4_add_64_bit_into_low_register_not_folded
