; rendered from cal/cases.txt: do not edit
; the moved result pushed: push eax
+ ­      1 CALL     L     j$Sum@8	n1
+        2 MOV      L ebx eax	n2
+ ©      3 PSH      L ebx ú	n3
; end
