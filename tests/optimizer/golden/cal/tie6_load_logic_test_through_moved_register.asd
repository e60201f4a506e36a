; rendered from cal/register_ties.txt: do not edit
; case tie6_load_logic_test_through_moved_register
+ ≠      1 CALL     L     j$F@4	n1
+ †      2 MOV      L ebx eax	n2
+ ù      3 LOD      L ecx [ebx]	n3
+ Ç      4 AND      L ecx ebx	n4
+ ¶      5 OR       L ecx ecx	n5
+ ô      6 Jz       ˙ ˙   L4	n6
; end of tie6_load_logic_test_through_moved_register
