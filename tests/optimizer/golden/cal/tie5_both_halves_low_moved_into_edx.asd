; rendered from cal/register_ties.txt: do not edit
; case tie5_both_halves_low_moved_into_edx
+ ­      1 CALL     C     j$Big@8	n1
+        2 MOV      l edx eax	n2
+        3 MOV      l ecx edx	n3
+ Ä      4 STO      l edx [m]	n4
+ Ä      5 STO      l ecx [m+4]	n5
; end of tie5_both_halves_low_moved_into_edx
