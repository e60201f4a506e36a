; rendered from cal/cases.txt: do not edit
; the second trim gets something other than the first's result
+ ­      1 CALL     $     jf$LTrim$_$_$@4	n1
+        2 MOV      L ebx edx	n2
+ ©      3 PSH      L ebx ú	n3
+ ­      4 CALL     $     jf$RTrim$_$_$@4	n4
; end
