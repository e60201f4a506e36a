; case p4_literal_pair_added_to_other_pair
+ ü      1 LIT      l esi 5	n1
+ ü      2 LIT      l edi 7	n2
+ Å      3 ADD      l eax esi	n3
+ Ä      4 ADC      l edx edi	n4
; end of p4_literal_pair_added_to_other_pair
