; case p4_literal_pair_in_one_register_not_pushed
+ Ÿ      1 LIT      l esi 6	n1
+ Ÿ      2 LIT      l esi -8	n2
+ ©      3 PSH      l esi	n3
+ ©      4 PSH      l esi	n4
; end of p4_literal_pair_in_one_register_not_pushed
