; rendered from cal/cases.txt: do not edit
; two right trims do not fuse
+ ­      1 CALL     $     jf$RTrim$_$_$@4	n1
+        2 MOV      L ebx eax	n2
+ ©      3 PSH      L ebx ú	n3
+ ­      4 CALL     $     jf$RTrim$_$_$@4	n4
; end
