; case p4_literal_pair_stored
+ Ÿ      1 LIT      l eax 5	n1
+ Ÿ      2 LIT      l edx 0	n2
+ Ä      3 STO      l eax [m]	n3
+ Ä      4 STO      l edx [m]+4	n4
; end of p4_literal_pair_stored
