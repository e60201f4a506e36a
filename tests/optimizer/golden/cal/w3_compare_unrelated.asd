; rendered from cal/cases.txt: do not edit
; a compare that does not use the result: left alone
+ ­      1 CALL     L     j$Sum@8	n1
+        2 MOV      L ebx eax	n2
+ ‡      3 CMP      L ecx edx	n3
; end
