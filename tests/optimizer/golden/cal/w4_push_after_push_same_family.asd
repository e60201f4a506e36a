; rendered from cal/cases.txt: do not edit
; the first push pushes the moved register at another width: left alone
+ ­      1 CALL     L     j$Pair@4	n1
+        2 MOV      L ebx eax	n2
+ ©      3 PSH      L bx  ú	n3
+ ©      4 PSH      L ebx ú	n4
; end
