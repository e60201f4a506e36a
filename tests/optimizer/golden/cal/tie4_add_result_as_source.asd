; rendered from cal/register_ties.txt: do not edit
; case tie4_add_result_as_source
+ ≠      1 CALL     L     j$F@4	n1
+ †      2 MOV      L ebx eax	n2
+ Å      3 ADD      L ecx ebx	n3
+ ƒ      4 STO      L ecx [m]	n4
; end of tie4_add_result_as_source
