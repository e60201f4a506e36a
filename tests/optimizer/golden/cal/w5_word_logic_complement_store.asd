; rendered from cal/cases.txt: do not edit
; a 16-bit result combined, complemented, stored
+ ­      1 CALL     I     j$Word@4	n1
+        2 MOV      I bx  ax	n2
+ ‚      3 AND      I bx  cx	n3
+ ¥      4 NOT      I bx	n4
+ Ä      5 STO      I bx  [w]	n5
; end
