; case p4_extended_literal_stored_for_fild
+ Ÿ      1 LIT      B al  5	n1
+ ¡      2 MOVSX    L eax al	n2
+ Ä      3 STO      L eax [t]	n3
+ Ò      4 fild     L     [t]	n4
; end of p4_extended_literal_stored_for_fild
