; case p3_extended_literal_stored_through_extended_register_not_folded
+ Ÿ      1 LIT      I cx  3	n1
+ ¡      2 MOVSX    L edx cl	n2
+ Ä      3 STO      L edx [edx+8]	n3
; end of p3_extended_literal_stored_through_extended_register_not_folded
