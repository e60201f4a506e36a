; rendered from cal/register_ties.txt: do not edit
; case tie5_word_logic_complement_store_no_move
+ ­      1 CALL     I     j$W@4	n1
+        2 MOV      I ax  ax	n2
+ ¦      3 OR       I ax  cx	n3
+ ¥      4 NOT      I ax	n4
+ Ä      5 STO      I ax  [eax]	n5
; end of tie5_word_logic_complement_store_no_move
