; rendered from cal/cases.txt: do not edit
; the result subtracted: subtract eax
+ ­      1 CALL     L     j$Sum@8	n1
+        2 MOV      L ebx eax	n2
+ Æ      3 SUB      L ecx ebx	n3
; end
