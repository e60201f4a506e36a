; case p4_add_64_bit_through_first_pair_register_not_folded
+ ù      1 LOD      l eax [ecx]	n1
+ ù      2 LOD      l edx [ecx]+4	n2
+ Å      3 ADD      l ecx eax	n3
+ Ä      4 ADC      l ebx edx	n4
; end of p4_add_64_bit_through_first_pair_register_not_folded
