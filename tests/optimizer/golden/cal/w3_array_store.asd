; rendered from cal/cases.txt: do not edit
; a store through an array element's address: through eax
+ ­      1 CALL     L     j$AryEleAddr@12	n1
+        2 MOV      L ebx eax	n2
+ Å      3 STX      L ecx [ebx]	n3
; end
