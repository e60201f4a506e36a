; rendered from cal/register_ties.txt: do not edit
; case tie3_subtract_no_move
+ ­      1 CALL     L     j$F@4	n1
+        2 MOV      L eax eax	n2
+ Æ      3 SUB      L eax eax	n3
; end of tie3_subtract_no_move
