; rendered from cal/cases.txt: do not edit
; a 16-bit result pushed: the push needs eax
+ ­      1 CALL     I     j$Sum@8	n1
+        2 MOV      I bx  ax	n2
+ ©      3 PSH      I bx  ú	n3
; end
