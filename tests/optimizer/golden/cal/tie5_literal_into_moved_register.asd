; rendered from cal/register_ties.txt: do not edit
; case tie5_literal_into_moved_register
+ ≠      1 CALL     L     j$F@4	n1
+ †      2 MOV      L edx eax	n2
+ ü      3 LIT      L edx 17	n3
+ Å      4 ADD      L edx edx	n4
+ ©      5 PSH      L edx ˙	n5
; end of tie5_literal_into_moved_register
