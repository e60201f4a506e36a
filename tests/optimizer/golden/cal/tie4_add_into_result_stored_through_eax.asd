; rendered from cal/register_ties.txt: do not edit
; case tie4_add_into_result_stored_through_eax
+ ≠      1 CALL     L     j$F@4	n1
+ †      2 MOV      L ebx eax	n2
+ Å      3 ADD      L ebx [n]	n3
+ ƒ      4 STO      L ebx [eax]	n4
; end of tie4_add_into_result_stored_through_eax
