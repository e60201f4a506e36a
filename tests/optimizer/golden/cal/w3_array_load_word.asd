; rendered from cal/cases.txt: do not edit
; a 16-bit load through an array element's address: through eax
+ ­      1 CALL     L     j$AryEleAddr@12	n1
+        2 MOV      L ebx eax	n2
+ ž      3 LDI      I cx  [ebx]	n3
; end
