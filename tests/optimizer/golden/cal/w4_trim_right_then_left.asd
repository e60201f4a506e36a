; rendered from cal/cases.txt: do not edit
; a right trim straight into a left trim: one trim
+ ­      1 CALL     $     jf$RTrim$_$_$@4	n1
+        2 MOV      L edx eax	n2
+ ©      3 PSH      L edx ú	n3
+ ­      4 CALL     $     jf$LTrim$_$_$@4	n4
; end
