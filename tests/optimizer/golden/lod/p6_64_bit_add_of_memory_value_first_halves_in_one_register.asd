; case p6_64_bit_add_of_memory_value_first_halves_in_one_register
+ ù      1 LOD      L eax [a]+4	n1
+ ù      2 LOD      L eax [a]	n2
+ ù      3 LOD      L ecx [b]+4	n3
+ ù      4 LOD      L ebx [b]	n4
+ Å      5 ADD      L eax ebx	n5
+ Ä      6 ADC      L eax ecx	n6
; end of p6_64_bit_add_of_memory_value_first_halves_in_one_register
