; rendered from cal/cases.txt: do not edit
; the 16-bit form of the subtract and store: left alone
+ ­      1 CALL     I     j$Word@4	n1
+        2 MOV      I bx  ax	n2
+ Æ      3 SUB      I bx  12	n3
+ Ä      4 STO      I bx  [w]	n4
; end
