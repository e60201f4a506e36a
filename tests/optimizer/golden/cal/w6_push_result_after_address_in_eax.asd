; rendered from cal/cases.txt: do not edit
; the address is loaded into eax: no call rewrite
+ ­      1 CALL     $     jf$Space$@4	n1
+        2 MOV      L ebx eax	n2
+ š      3 LA       L eax buf$	n3
+ ©      4 PSH      L eax ú	n4
+ ©      5 PSH      L ebx ú	n5
+ ­      6 CALL     $     js$Append@8	n6
; end
