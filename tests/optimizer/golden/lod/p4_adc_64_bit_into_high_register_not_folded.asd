; case p4_adc_64_bit_into_high_register_not_folded
+ ù      1 LOD      l eax [m]	n1
+ ù      2 LOD      l edx [m]+4	n2
+ Å      3 ADD      l ecx eax	n3
+ Ä      4 ADC      l edx edx	n4
; end of p4_adc_64_bit_into_high_register_not_folded
