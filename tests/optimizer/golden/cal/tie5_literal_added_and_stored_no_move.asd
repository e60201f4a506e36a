; rendered from cal/register_ties.txt: do not edit
; case tie5_literal_added_and_stored_no_move
+ ≠      1 CALL     L     j$F@4	n1
+ †      2 MOV      L eax eax	n2
+ ü      3 LIT      L ecx 5	n3
+ Å      4 ADD      L eax ecx	n4
+ ƒ      5 STO      L eax [eax]	n5
; end of tie5_literal_added_and_stored_no_move
