; case p3_extension_of_wider_register_not_pushed
+ Ÿ      1 LIT      B cl  5	n1
+ ¡      2 MOVSX    L edx cx	n2
+ ©      3 PSH      L edx	n3
; end of p3_extension_of_wider_register_not_pushed
