; rendered from mov/cases.txt: do not edit
; a 64-bit result copied out of edx:eax and tested for zero: or eax with edx
+        1 MOV      l ecx eax	lo
+        2 MOV      l ebx edx	hi
+ ¦      3 OR       C ecx ebx	test
+ ™      4 Jz       ú     L$1	if v = 0
; end
