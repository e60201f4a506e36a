; case p8_second_value_through_its_high_register_not_folded
+ ù      1 LOD      l edx [a]+4	n1
+ ù      2 LOD      l eax [a]	n2
+ ù      3 LOD      l ecx [ecx]+4	n3
+ ù      4 LOD      l ebx [ecx]	n4
+ Å      5 ADD      l eax ebx	n5
+ Ä      6 ADC      l edx ecx	n6
+ Å      7 ADD      l esi eax	n7
+ Ä      8 ADC      l edi edx	n8
; end of p8_second_value_through_its_high_register_not_folded
