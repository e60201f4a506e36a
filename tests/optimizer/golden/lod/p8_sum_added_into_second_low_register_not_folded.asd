; case p8_sum_added_into_second_low_register_not_folded
+ ù      1 LOD      l edx [a]+4	n1
+ ù      2 LOD      l eax [a]	n2
+ ù      3 LOD      l ecx [b]+4	n3
+ ù      4 LOD      l ebx [b]	n4
+ Å      5 ADD      l eax ebx	n5
+ Ä      6 ADC      l edx ecx	n6
+ Å      7 ADD      l ebx eax	n7
+ Ä      8 ADC      l edi edx	n8
; end of p8_sum_added_into_second_low_register_not_folded
