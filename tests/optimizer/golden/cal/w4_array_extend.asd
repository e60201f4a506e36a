; rendered from cal/cases.txt: do not edit
; an array element loaded and sign-extended: from memory through eax
+ ­      1 CALL     L     j$AryEleAddr@8	n1
+        2 MOV      L ebx eax	n2
+ ž      3 LDI      I cx  [ebx]	n3
+ ¡      4 MSX      L ecx cx	n4
; end
