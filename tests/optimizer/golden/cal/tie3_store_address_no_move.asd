; rendered from cal/register_ties.txt: do not edit
; case tie3_store_address_no_move
+ ­      1 CALL     L     j$F@4	n1
+        2 MOV      L eax eax	n2
+ Ä      3 STO      I ax  [eax]	n3
; end of tie3_store_address_no_move
