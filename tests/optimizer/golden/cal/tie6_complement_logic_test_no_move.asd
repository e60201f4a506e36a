; rendered from cal/register_ties.txt: do not edit
; case tie6_complement_logic_test_no_move
+ ­      1 CALL     L     j$F@4	n1
+        2 MOV      L eax eax	n2
+ ¥      3 NOT      L eax	n3
+ ‚      4 AND      L eax eax	n4
+ ¦      5 OR       L eax eax	n5
+ ™      6 Jz       ú ú   L4	n6
; end of tie6_complement_logic_test_no_move
