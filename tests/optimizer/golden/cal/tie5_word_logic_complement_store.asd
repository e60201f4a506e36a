; rendered from cal/register_ties.txt: do not edit
; case tie5_word_logic_complement_store
+ ­      1 CALL     I     j$W@4	n1
+        2 MOV      I bx  ax	n2
+ ¦      3 OR       I bx  cx	n3
+ ¥      4 NOT      I bx	n4
+ Ä      5 STO      I bx  [m]	n5
; end of tie5_word_logic_complement_store
