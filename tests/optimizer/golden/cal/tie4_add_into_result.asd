; rendered from cal/register_ties.txt: do not edit
; case tie4_add_into_result
+ ­      1 CALL     L     j$F@4	n1
+        2 MOV      L ebx eax	n2
+       3 ADD      L ebx [n]	n3
+ Ä      4 STO      L ebx [m]	n4
; end of tie4_add_into_result
