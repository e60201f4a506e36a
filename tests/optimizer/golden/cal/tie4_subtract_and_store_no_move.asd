; rendered from cal/register_ties.txt: do not edit
; case tie4_subtract_and_store_no_move
+ ­      1 CALL     L     j$F@4	n1
+        2 MOV      L eax eax	n2
+ Æ      3 SUB      L eax [n]	n3
+ Ä      4 STO      L eax [eax]	n4
; end of tie4_subtract_and_store_no_move
