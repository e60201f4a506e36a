; case p3_extended_low_byte_of_wide_literal_not_pushed
+ Ÿ      1 LIT      I cx  200	n1
+ ¡      2 MOVSX    L edx cl	n2
+ ©      3 PSH      L edx	n3
; end of p3_extended_low_byte_of_wide_literal_not_pushed
