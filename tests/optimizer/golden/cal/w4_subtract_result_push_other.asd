; rendered from cal/cases.txt: do not edit
; another register pushed after the subtract
+ ­      1 CALL     L     j$Sum@8	n1
+        2 MOV      L ebx eax	n2
+ Æ      3 SUB      L ecx ebx	n3
+ ©      4 PSH      L edx ú	n4
; end
