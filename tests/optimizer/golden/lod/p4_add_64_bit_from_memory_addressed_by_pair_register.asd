; case p4_add_64_bit_from_memory_addressed_by_pair_register
+ ù      1 LOD      l eax [ebx]	n1
+ ù      2 LOD      l edx [ebx]+4	n2
+ Å      3 ADD      l ecx eax	n3
+ Ä      4 ADC      l ebx edx	n4
; end of p4_add_64_bit_from_memory_addressed_by_pair_register
