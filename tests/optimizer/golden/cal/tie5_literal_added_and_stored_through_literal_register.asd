; rendered from cal/register_ties.txt: do not edit
; case tie5_literal_added_and_stored_through_literal_register
+ ­      1 CALL     L     j$F@4	n1
+        2 MOV      L ebx eax	n2
+ Ÿ      3 LIT      L ecx 5	n3
+       4 ADD      L ebx ecx	n4
+ Ä      5 STO      L ebx [ecx]	n5
; end of tie5_literal_added_and_stored_through_literal_register
