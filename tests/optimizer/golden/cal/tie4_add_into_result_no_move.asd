; rendered from cal/register_ties.txt: do not edit
; case tie4_add_into_result_no_move
+ ≠      1 CALL     L     j$F@4	n1
+ †      2 MOV      L eax eax	n2
+ Å      3 ADD      L eax [n]	n3
+ ƒ      4 STO      L eax [eax]	n4
; end of tie4_add_into_result_no_move
