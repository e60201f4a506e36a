; rendered from cal/cases.txt: do not edit
; a 16-bit result sign-extended: extend ax
+ ­      1 CALL     I     j$Word@4	n1
+        2 MOV      I bx  ax	n2
+ ¡      3 MSX      L ebx bx	n3
; end
