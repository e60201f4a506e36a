; rendered from cal/register_ties.txt: do not edit
; case tie5_logic_with_result_tested
+ ­      1 CALL     L     j$F@4	n1
+        2 MOV      L ebx eax	n2
+ ‚      3 AND      L ecx ebx	n3
+ ¦      4 OR       L ecx ecx	n4
+ ™      5 Jz       ú ú   L4	n5
; end of tie5_logic_with_result_tested
