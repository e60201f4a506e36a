; case p2_store_literal_through_other_register
+ Ÿ      1 LIT      L esi 5	n1
+ Ä      2 STO      L esi [ebx+4]	n2
; end of p2_store_literal_through_other_register
