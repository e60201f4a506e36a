; case p4_extended_literal_stored_through_it_for_fild_not_folded
+ Ÿ      1 LIT      B al  5	n1
+ ¡      2 MOVSX    L ebx al	n2
+ Ä      3 STO      L ebx [ebx]	n3
+ Ò      4 fild     L     [ebx]	n4
; end of p4_extended_literal_stored_through_it_for_fild_not_folded
