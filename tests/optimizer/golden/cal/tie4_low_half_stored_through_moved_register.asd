; rendered from cal/register_ties.txt: do not edit
; case tie4_low_half_stored_through_moved_register
+ ­      1 CALL     C     j$Big@8	n1
+        2 MOV      l ebx eax	n2
+        3 MOV      l ecx edx	n3
+ Ä      4 STO      L ebx [ebx+4]	n4
; end of tie4_low_half_stored_through_moved_register
