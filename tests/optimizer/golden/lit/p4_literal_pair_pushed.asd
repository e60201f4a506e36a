; case p4_literal_pair_pushed
+ Ÿ      1 LIT      l esi 6	n1
+ Ÿ      2 LIT      l edi -8	n2
+ ©      3 PSH      l edi	n3
+ ©      4 PSH      l esi	n4
; end of p4_literal_pair_pushed
