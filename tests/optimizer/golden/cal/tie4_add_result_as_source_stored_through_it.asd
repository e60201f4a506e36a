; rendered from cal/register_ties.txt: do not edit
; case tie4_add_result_as_source_stored_through_it
+ ≠      1 CALL     I     j$W@4	n1
+ †      2 MOV      I bx  ax	n2
+ Å      3 ADD      I cx  bx	n3
+ ƒ      4 STO      I cx  [ebx]	n4
; end of tie4_add_result_as_source_stored_through_it
