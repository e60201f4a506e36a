; rendered from cal/cases.txt: do not edit
; a literal subtracted from the result, pushed: in eax
+ ­      1 CALL     L     j$Sum@8	n1
+        2 MOV      L ebx eax	n2
+ Ÿ      3 LIT      L ecx 5	n3
+ Æ      4 SUB      L ebx ecx	n4
+ ©      5 PSH      L ebx ú	n5
; end
