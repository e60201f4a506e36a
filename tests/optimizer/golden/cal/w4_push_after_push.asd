; rendered from cal/cases.txt: do not edit
; another register pushed, then the result: push eax
+ ­      1 CALL     L     j$Pair@4	n1
+        2 MOV      L ebx eax	n2
+ ©      3 PSH      L ecx ú	n3
+ ©      4 PSH      L ebx ú	n4
; end
