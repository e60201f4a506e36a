; rendered from cal/register_ties.txt: do not edit
; case tie4_extend_and_store_no_move
+ ­      1 CALL     I     j$W@4	n1
+        2 MOV      I ax  ax	n2
+ ¡      3 MSX      L eax ax	n3
+ Ä      4 STO      L eax [eax]	n4
; end of tie4_extend_and_store_no_move
