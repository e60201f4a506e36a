; rendered from cal/cases.txt: do not edit
; a literal compared with a 16-bit result, code 0C7H
+ ­      1 CALL     I     j$Word@4	n1
+        2 MOV      I bx  ax	n2
+ Ÿ      3 LIT      I cx  7	n3
+ Ç      4 CMP      I cx  bx	n4
; end
