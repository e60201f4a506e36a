; rendered from mov/cases.txt: do not edit
; an AND
+        1 MOV      l ecx eax	
+        2 MOV      l ebx edx	
+ ‚      3 AND      C ecx ebx	
+ ™      4 Jz       ú     L$1	
; a Jnz
+        1 MOV      l ecx eax	
+        2 MOV      l ebx edx	
+ ¦      3 OR       C ecx ebx	
+ —      4 Jnz      ú     L$1	
; end
