; case p3_extended_literal_stored
+ Ÿ      1 LIT      B cl  5	n1
+ ¡      2 MOVSX    L edx cl	n2
+ Ä      3 STO      L edx [ebx+8]	n3
; end of p3_extended_literal_stored
