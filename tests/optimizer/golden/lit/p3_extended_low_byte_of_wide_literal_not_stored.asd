; case p3_extended_low_byte_of_wide_literal_not_stored
+ Ÿ      1 LIT      I cx  200	n1
+ ¡      2 MOVSX    L edx cl	n2
+ Ä      3 STO      L edx [m]	n3
; end of p3_extended_low_byte_of_wide_literal_not_stored
