; rendered from cal/cases.txt: do not edit
; the result complemented and stored: in eax
+ ­      1 CALL     L     j$Sum@8	n1
+        2 MOV      L ebx eax	n2
+ ¥      3 NOT      L ebx	n3
+ Ä      4 STO      L ebx [v]	n4
; end
