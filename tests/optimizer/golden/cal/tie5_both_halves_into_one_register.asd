; rendered from cal/register_ties.txt: do not edit
; case tie5_both_halves_into_one_register
+ ­      1 CALL     C     j$Big@8	n1
+        2 MOV      l ebx eax	n2
+        3 MOV      l ebx edx	n3
+ Ä      4 STO      l ebx [m]	n4
+ Ä      5 STO      l ebx [m+4]	n5
; end of tie5_both_halves_into_one_register
