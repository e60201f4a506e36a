; case p6_64_bit_add_second_halves_in_one_register_not_folded
+ ù      1 LOD      L edx [a]+4	n1
+ ù      2 LOD      L eax [a]	n2
+ ù      3 LOD      L ecx [b]+4	n3
+ ù      4 LOD      L ecx [b]	n4
+ Å      5 ADD      L eax ecx	n5
+ Ä      6 ADC      L edx ecx	n6
; end of p6_64_bit_add_second_halves_in_one_register_not_folded
