; rendered from cal/register_ties.txt: do not edit
; case tie3_store_address_through_moved_register
+ ­      1 CALL     L     j$F@4	n1
+        2 MOV      L ecx eax	n2
+ Ä      3 STO      I cx  [ecx]	n3
; end of tie3_store_address_through_moved_register
