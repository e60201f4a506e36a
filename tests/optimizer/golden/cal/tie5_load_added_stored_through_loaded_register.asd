; rendered from cal/register_ties.txt: do not edit
; case tie5_load_added_stored_through_loaded_register
+ ≠      1 CALL     L     j$F@4	n1
+ †      2 MOV      L ebx eax	n2
+ ù      3 LOD      L ecx [p]	n3
+ Å      4 ADD      L ebx ecx	n4
+ ƒ      5 STO      L ebx [ecx]	n5
; end of tie5_load_added_stored_through_loaded_register
