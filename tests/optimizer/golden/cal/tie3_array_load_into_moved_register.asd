; rendered from cal/register_ties.txt: do not edit
; case tie3_array_load_into_moved_register
+ ­      1 CALL     L     j$AryEleAddr@12	n1
+        2 MOV      L ebx eax	n2
+ ž      3 LDI      L ebx [ebx]	n3
; end of tie3_array_load_into_moved_register
