; rendered from cal/register_ties.txt: do not edit
; case tie6_complement_logic_into_eax
+ ­      1 CALL     L     j$F@4	n1
+        2 MOV      L ebx eax	n2
+ ¥      3 NOT      L ebx	n3
+ ‚      4 AND      L eax ebx	n4
+ ¦      5 OR       L eax eax	n5
+ ™      6 Jz       ú ú   L4	n6
; end of tie6_complement_logic_into_eax
