; rendered from cal/cases.txt: do not edit
; a register compared with a 16-bit result: compare with ax
+ ­      1 CALL     I     j$Word@4	n1
+        2 MOV      I bx  ax	n2
+ Ç      3 CMP      I cx  bx	n3
; end
