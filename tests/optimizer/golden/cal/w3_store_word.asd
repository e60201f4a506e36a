; rendered from cal/cases.txt: do not edit
; a 16-bit result stored: store ax
+ ­      1 CALL     I     j$Word@4	n1
+        2 MOV      I bx  ax	n2
+ Ä      3 STO      I bx  [w]	n3
; end
