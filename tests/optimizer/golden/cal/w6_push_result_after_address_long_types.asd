; rendered from cal/cases.txt: do not edit
; the same shape with type LLLLLL
+ ­      1 CALL     L     j$Space@4	n1
+        2 MOV      L ebx eax	n2
+ š      3 LA       L ecx buf$	n3
+ ©      4 PSH      L ecx ú	n4
+ ©      5 PSH      L ebx ú	n5
+ ­      6 CALL     L     j$Append@8	n6
; end
