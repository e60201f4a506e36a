; rendered from cal/register_ties.txt: do not edit
; case tie5_store_at_offset_base_through_eax_no_move
+ ≠      1 CALL     L     j$F@4	n1
+ †      2 MOV      L eax eax	n2
+ ù      3 LOD      L ecx [eax]	n3
+ Å      4 ADD      L ecx 4	n4
+ ≈      5 STX      L eax [ecx]	n5
; end of tie5_store_at_offset_base_through_eax_no_move
