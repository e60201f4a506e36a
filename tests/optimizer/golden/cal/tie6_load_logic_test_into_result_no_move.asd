; rendered from cal/register_ties.txt: do not edit
; case tie6_load_logic_test_into_result_no_move
+ ≠      1 CALL     L     j$F@4	n1
+ †      2 MOV      L eax eax	n2
+ ù      3 LOD      L eax [m]	n3
+ Ç      4 AND      L eax eax	n4
+ ¶      5 OR       L eax eax	n5
+ ô      6 Jz       ˙ ˙   L4	n6
; end of tie6_load_logic_test_into_result_no_move
