; case p6_64_bit_add_second_high_half_into_first_low_register_not_folded
+ ù      1 LOD      L edx [a]+4	n1
+ ù      2 LOD      L eax [a]	n2
+ ù      3 LOD      L eax [b]+4	n3
+ ù      4 LOD      L ebx [b]	n4
+ Å      5 ADD      L eax ebx	n5
+ Ä      6 ADC      L edx eax	n6
; end of p6_64_bit_add_second_high_half_into_first_low_register_not_folded
