; rendered from cal/cases.txt: do not edit
; byte types with a move out of ax: left alone
+ ­      1 CALL     B     j$Byte@4	n1
+        2 MOV      B bl  ax	n2
+ Ä      3 STO      B bl  [b]	n3
; end
