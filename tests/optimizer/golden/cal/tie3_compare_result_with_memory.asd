; rendered from cal/register_ties.txt: do not edit
; case tie3_compare_result_with_memory
+ ­      1 CALL     L     j$F@4	n1
+        2 MOV      L ebx eax	n2
+ ‡      3 CMP      L ebx [ecx]	n3
; end of tie3_compare_result_with_memory
