; rendered from cal/cases.txt: do not edit
; the low byte of the result stored: store al
+ ­      1 CALL     L     j$Flag@4	n1
+        2 MOV      L ebx eax	n2
+ Ä      3 STO      B bl  [flag]	n3
; end
