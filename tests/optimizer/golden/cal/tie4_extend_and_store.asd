; rendered from cal/register_ties.txt: do not edit
; case tie4_extend_and_store
+ ­      1 CALL     I     j$W@4	n1
+        2 MOV      I bx  ax	n2
+ ¡      3 MSX      L ebx bx	n3
+ Ä      4 STO      L ebx [m]	n4
; end of tie4_extend_and_store
