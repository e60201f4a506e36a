; rendered from cal/register_ties.txt: do not edit
; case tie4_add_moved_register_to_itself
+ ≠      1 CALL     I     j$W@4	n1
+ †      2 MOV      I dx  ax	n2
+ Å      3 ADD      I dx  dx	n3
+ ƒ      4 STO      I dx  [m]	n4
; end of tie4_add_moved_register_to_itself
