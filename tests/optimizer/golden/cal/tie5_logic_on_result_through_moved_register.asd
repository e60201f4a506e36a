; rendered from cal/register_ties.txt: do not edit
; case tie5_logic_on_result_through_moved_register
+ ­      1 CALL     L     j$F@4	n1
+        2 MOV      L ebx eax	n2
+ ‚      3 AND      L ebx [ebx]	n3
+ ¦      4 OR       L ebx ebx	n4
+ ™      5 Jz       ú ú   L4	n5
; end of tie5_logic_on_result_through_moved_register
