; rendered from cal/register_ties.txt: do not edit
; case tie3_array_store_no_move
+ ­      1 CALL     L     j$AryEleAddr@12	n1
+        2 MOV      L eax eax	n2
+ Å      3 STX      L eax [eax]	n3
; end of tie3_array_store_no_move
