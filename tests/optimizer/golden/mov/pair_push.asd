; rendered from mov/cases.txt: do not edit
; a 64-bit result copied out of edx:eax and pushed: push edx and eax
+        1 MOV      l ecx eax	lo
+        2 MOV      l ebx edx	hi
+ ©      3 PSH      l ebx	push hi
+ ©      4 PSH      l ecx	push lo
; end
