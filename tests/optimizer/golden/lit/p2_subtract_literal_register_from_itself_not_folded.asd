; case p2_subtract_literal_register_from_itself_not_folded
+ Ÿ      1 LIT      L ecx 7	n1
+ Æ      2 SUB      L ecx ecx	n2
; end of p2_subtract_literal_register_from_itself_not_folded
