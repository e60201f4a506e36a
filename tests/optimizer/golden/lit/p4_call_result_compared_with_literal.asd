; case p4_call_result_compared_with_literal
+ Ÿ      1 LIT      L edi 200	n1
+ ­      2 CALL     L     f	n2
+        3 MOV      L ebx eax	n3
+ ‡      4 CMP      L ebx edi	n4
; end of p4_call_result_compared_with_literal
