; case p4_literal_pair_low_half_added_to_itself_not_folded
+ ü      1 LIT      l edx 5	n1
+ ü      2 LIT      l eax 3	n2
+ Å      3 ADD      l edx edx	n3
+ Ä      4 ADC      l ebx eax	n4
; end of p4_literal_pair_low_half_added_to_itself_not_folded
