; rendered from cal/register_ties.txt: do not edit
; case tie5_load_added_stored_elsewhere_through_eax_no_move
+ ≠      1 CALL     L     j$F@4	n1
+ †      2 MOV      L eax eax	n2
+ ù      3 LOD      L ecx [p]	n3
+ Å      4 ADD      L eax ecx	n4
+ ƒ      5 STO      L eax [eax]	n5
; end of tie5_load_added_stored_elsewhere_through_eax_no_move
