; rendered from cal/register_ties.txt: do not edit
; case tie4_complement_narrower_stored_wider_no_move
+ ­      1 CALL     L     j$F@4	n1
+        2 MOV      L eax eax	n2
+ ¥      3 NOT      L ax	n3
+ Ä      4 STO      L eax [m]	n4
; end of tie4_complement_narrower_stored_wider_no_move
