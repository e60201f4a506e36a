; case p2_compare_literal_register_with_itself_not_folded
+ Ÿ      1 LIT      B dl  5	n1
+ ‡      2 CMP      B dl  dl	n2
; end of p2_compare_literal_register_with_itself_not_folded
