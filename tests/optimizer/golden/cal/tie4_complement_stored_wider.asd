; rendered from cal/register_ties.txt: do not edit
; case tie4_complement_stored_wider
+ ­      1 CALL     I     j$W@4	n1
+        2 MOV      I di  ax	n2
+ ¥      3 NOT      I di	n3
+ Ä      4 STO      I edi [m]	n4
; end of tie4_complement_stored_wider
