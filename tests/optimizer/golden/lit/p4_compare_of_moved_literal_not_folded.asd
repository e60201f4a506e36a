; case p4_compare_of_moved_literal_not_folded
+ Ÿ      1 LIT      L edi 200	n1
+ ­      2 CALL     L     f	n2
+        3 MOV      L eax edi	n3
+ ‡      4 CMP      L eax edi	n4
; end of p4_compare_of_moved_literal_not_folded
