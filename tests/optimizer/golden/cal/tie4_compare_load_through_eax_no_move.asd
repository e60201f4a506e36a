; rendered from cal/register_ties.txt: do not edit
; case tie4_compare_load_through_eax_no_move
+ ≠      1 CALL     L     j$F@4	n1
+ †      2 MOV      L eax eax	n2
+ ù      3 LOD      L ecx [eax]	n3
+ á      4 CMP      L eax ecx	n4
; end of tie4_compare_load_through_eax_no_move
