; rendered from cal/cases.txt: do not edit
; a 16-bit result sign-extended and pushed: extend ax into eax
+ ­      1 CALL     I     j$Word@4	n1
+        2 MOV      I bx  ax	n2
+ ¡      3 MSX      L ebx bx	n3
+ ©      4 PSH      L ebx ú	n4
; end
