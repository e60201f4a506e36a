; rendered from cal/register_ties.txt: do not edit
; case tie5_literal_added_and_stored_through_eax
+ ≠      1 CALL     L     j$F@4	n1
+ †      2 MOV      L ebx eax	n2
+ ü      3 LIT      L ecx 5	n3
+ Å      4 ADD      L ebx ecx	n4
+ ƒ      5 STO      L ebx [eax]	n5
; end of tie5_literal_added_and_stored_through_eax
