; case p4_add_64_bit_through_low_register_not_folded
+ ù      1 LOD      l eax [eax]	n1
+ ù      2 LOD      l edx [eax]+4	n2
+ Å      3 ADD      l ecx eax	n3
+ Ä      4 ADC      l ebx edx	n4
; end of p4_add_64_bit_through_low_register_not_folded
