; rendered from cal/cases.txt: do not edit
; a call typed as the stack top, result pushed
+ ­      1 CALL     ú     j$Real@8	n1
+        2 MOV      L ebx eax	n2
+ ©      3 PSH      L ebx ú	n3
; end
