; case p3_extended_literal_pushed
+ Ÿ      1 LIT      B cl  5	n1
+ ¡      2 MOVSX    L edx cl	n2
+ ©      3 PSH      L edx	n3
; end of p3_extended_literal_pushed
