; case p3_push_of_wider_register_not_folded
+ Ÿ      1 LIT      I cx  5	n1
+ ¡      2 MOVSX    L dx  cl	n2
+ ©      3 PSH      L edx	n3
; end of p3_push_of_wider_register_not_folded
