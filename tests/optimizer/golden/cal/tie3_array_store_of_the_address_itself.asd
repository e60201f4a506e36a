; rendered from cal/register_ties.txt: do not edit
; case tie3_array_store_of_the_address_itself
+ ­      1 CALL     L     j$AryEleAddr@12	n1
+        2 MOV      L ebx eax	n2
+ Å      3 STX      L ebx [ebx]	n3
; end of tie3_array_store_of_the_address_itself
