; case p8_sum_added_from_memory_read_through_second_low_register
+ ù      1 LOD      l edx [ebx]+4	n1
+ ù      2 LOD      l eax [ebx]	n2
+ ù      3 LOD      l ecx [ebx+8]+4	n3
+ ù      4 LOD      l ebx [ebx+8]	n4
+ Å      5 ADD      l eax ebx	n5
+ Ä      6 ADC      l edx ecx	n6
+ Å      7 ADD      l esi eax	n7
+ Ä      8 ADC      l edi edx	n8
; end of p8_sum_added_from_memory_read_through_second_low_register
