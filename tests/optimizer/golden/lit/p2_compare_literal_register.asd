; case p2_compare_literal_register
+ Ÿ      1 LIT      B dl  5	n1
+ ‡      2 CMP      B bl  dl	n2
; end of p2_compare_literal_register
