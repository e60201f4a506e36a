; case p4_literal_pair_added_to_its_own_half_not_folded
+ ü      1 LIT      l edx 5	n1
+ ü      2 LIT      l eax 0	n2
+ Å      3 ADD      l edi edx	n3
+ Ä      4 ADC      l eax eax	n4
; end of p4_literal_pair_added_to_its_own_half_not_folded
