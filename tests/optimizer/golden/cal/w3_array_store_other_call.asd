; rendered from cal/cases.txt: do not edit
; a store through the result of another routine: left alone
+ ­      1 CALL     L     j$Dim@12	n1
+        2 MOV      L ebx eax	n2
+ Å      3 STX      L ecx [ebx]	n3
; end
