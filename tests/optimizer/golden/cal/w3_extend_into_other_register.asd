; rendered from cal/cases.txt: do not edit
; an extension into another register: left alone
+ ­      1 CALL     I     j$Word@4	n1
+        2 MOV      I bx  ax	n2
+ ¡      3 MSX      L ecx bx	n3
; end
