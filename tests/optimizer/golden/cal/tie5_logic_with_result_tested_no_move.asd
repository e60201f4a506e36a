; rendered from cal/register_ties.txt: do not edit
; case tie5_logic_with_result_tested_no_move
+ ­      1 CALL     L     j$F@4	n1
+        2 MOV      L eax eax	n2
+ ‚      3 AND      L eax eax	n3
+ ¦      4 OR       L eax eax	n4
+ ™      5 Jz       ú ú   L4	n5
; end of tie5_logic_with_result_tested_no_move
