; rendered from cal/register_ties.txt: do not edit
; case tie6_load_logic_test_through_eax_no_move
+ ≠      1 CALL     L     j$F@4	n1
+ †      2 MOV      L eax eax	n2
+ ù      3 LOD      L ecx [eax]	n3
+ Ç      4 AND      L ecx eax	n4
+ ¶      5 OR       L ecx ecx	n5
+ ô      6 Jz       ˙ ˙   L4	n6
; end of tie6_load_logic_test_through_eax_no_move
