; case p3_second_literal_overwrites_first_not_folded
+ Ÿ      1 LIT      I cx  15	n1
+ Ÿ      2 LIT      I cx  1	n2
+ É      3 XOR      I cx  cx	n3
; end of p3_second_literal_overwrites_first_not_folded
