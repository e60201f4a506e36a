; case p4_literal_in_edx_across_call_not_folded
+ Ÿ      1 LIT      L edx 10	n1
+ ­      2 CALL     L     f	n2
+        3 MOV      L ebx eax	n3
+ ‡      4 CMP      L ebx edx	n4
; end of p4_literal_in_edx_across_call_not_folded
