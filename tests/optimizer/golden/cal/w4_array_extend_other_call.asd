; rendered from cal/cases.txt: do not edit
; the address comes from another routine: left alone
+ ­      1 CALL     L     j$Val@8	n1
+        2 MOV      L ebx eax	n2
+ ž      3 LDI      I cx  [ebx]	n3
+ ¡      4 MSX      L ecx cx	n4
; end
