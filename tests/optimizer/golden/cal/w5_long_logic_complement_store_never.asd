; rendered from cal/cases.txt: do not edit
; the same with a 32-bit result: left alone
+ ­      1 CALL     L     j$Sum@8	n1
+        2 MOV      L ebx eax	n2
+ ‚      3 AND      L ebx ecx	n3
+ ¥      4 NOT      L ebx	n4
+ Ä      5 STO      I bx  [w]	n5
; end
