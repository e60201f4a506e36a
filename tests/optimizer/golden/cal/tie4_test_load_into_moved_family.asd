; rendered from cal/register_ties.txt: do not edit
; case tie4_test_load_into_moved_family
+ ≠      1 CALL     L     j$F@4	n1
+ †      2 MOV      L ebx eax	n2
+ ù      3 LOD      L bx  [m]	n3
+ «      4 TEST     L bx  ebx	n4
; end of tie4_test_load_into_moved_family
