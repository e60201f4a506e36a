; rendered from cal/cases.txt: do not edit
; the second trim gets another register's string
+ ­      1 CALL     $     jf$LTrim$_$_$@4	n1
+        2 MOV      L ebx eax	n2
+ ©      3 PSH      L ecx ú	n3
+ ­      4 CALL     $     jf$RTrim$_$_$@4	n4
; end
