; rendered from cal/cases.txt: do not edit
; a logical operation on the result, the low byte stored
+ ­      1 CALL     L     j$Sum@8	n1
+        2 MOV      L ebx eax	n2
+ ‚      3 AND      L ebx ecx	n3
+ Ä      4 STO      B bl  [b]	n4
; end
