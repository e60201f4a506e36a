; case p2_store_literal_through_its_register_not_folded
+ Ÿ      1 LIT      L esi 5	n1
+ Ä      2 STO      L esi [esi+4]	n2
; end of p2_store_literal_through_its_register_not_folded
