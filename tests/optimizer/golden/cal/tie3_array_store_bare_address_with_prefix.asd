; rendered from cal/register_ties.txt: do not edit
; case tie3_array_store_bare_address_with_prefix
+ ­      1 CALL     L     j$AryEleAddr@12	n1
+        2 MOV      L ebx eax	n2
+ Å      3 STX      L ecx L: [ebx]	n3
; end of tie3_array_store_bare_address_with_prefix
