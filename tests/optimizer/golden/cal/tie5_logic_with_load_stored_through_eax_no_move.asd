; rendered from cal/register_ties.txt: do not edit
; case tie5_logic_with_load_stored_through_eax_no_move
+ ≠      1 CALL     L     j$F@4	n1
+ †      2 MOV      L eax eax	n2
+ ù      3 LOD      L ecx [eax]	n3
+ Ç      4 AND      L eax ecx	n4
+ ƒ      5 STO      L eax [eax+4]	n5
; end of tie5_logic_with_load_stored_through_eax_no_move
