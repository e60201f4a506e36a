; rendered from cal/cases.txt: do not edit
; a left trim straight into a right trim: one trim
+ ­      1 CALL     $     jf$LTrim$_$_$@4	n1
+        2 MOV      L ebx eax	n2
+ ©      3 PSH      L ebx ú	n3
+ ­      4 CALL     $     jf$RTrim$_$_$@4	n4
; end
