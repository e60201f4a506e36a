; rendered from cal/cases.txt: do not edit
; a string function's result pushed: push eax
+ ­      1 CALL     $     jf$Left$@8	n1
+        2 MOV      L ebx eax	n2
+ ©      3 PSH      L ebx ú	n3
; end
