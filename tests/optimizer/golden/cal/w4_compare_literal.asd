; rendered from cal/cases.txt: do not edit
; the result compared with a literal: with the literal
+ ­      1 CALL     L     j$Sum@8	n1
+        2 MOV      L ebx eax	n2
+ Ÿ      3 LIT      L ecx 100	n3
+ ‡      4 CMP      L ebx ecx	n4
; end
