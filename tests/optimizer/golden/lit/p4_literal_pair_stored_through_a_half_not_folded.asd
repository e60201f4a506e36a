; case p4_literal_pair_stored_through_a_half_not_folded
+ Ÿ      1 LIT      l edx -8	n1
+ Ÿ      2 LIT      l ebx 3	n2
+ Ä      3 STO      l edx [m]	n3
+ Ä      4 STO      l ebx [edx]	n4
; end of p4_literal_pair_stored_through_a_half_not_folded
