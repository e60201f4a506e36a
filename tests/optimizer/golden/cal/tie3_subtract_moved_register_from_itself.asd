; rendered from cal/register_ties.txt: do not edit
; case tie3_subtract_moved_register_from_itself
+ ­      1 CALL     L     j$F@4	n1
+        2 MOV      L edx eax	n2
+ Æ      3 SUB      L edx edx	n3
; end of tie3_subtract_moved_register_from_itself
