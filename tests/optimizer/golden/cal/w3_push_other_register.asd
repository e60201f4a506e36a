; rendered from cal/cases.txt: do not edit
; another register pushed: left alone
+ ­      1 CALL     L     j$Sum@8	n1
+        2 MOV      L ebx eax	n2
+ ©      3 PSH      L ecx ú	n3
; end
