; case p3_two_literals_folded
+ Ÿ      1 LIT      I cx  15	n1
+ Ÿ      2 LIT      I dx  1	n2
+ É      3 XOR      I cx  dx	n3
; end of p3_two_literals_folded
