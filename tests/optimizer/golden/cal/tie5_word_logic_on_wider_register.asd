; rendered from cal/register_ties.txt: do not edit
; case tie5_word_logic_on_wider_register
+ ­      1 CALL     I     j$W@4	n1
+        2 MOV      I di  ax	n2
+ ¦      3 OR       I edi ecx	n3
+ ¥      4 NOT      I di	n4
+ Ä      5 STO      I di  [m]	n5
; end of tie5_word_logic_on_wider_register
