; rendered from mov/cases.txt: do not edit
; the high half is not edx
+        1 MOV      l ecx eax	
+        2 MOV      l ebx esi	
+ ©      3 PSH      l ebx	
+ ©      4 PSH      l ecx	
; pushed low half first
+        1 MOV      l ecx eax	
+        2 MOV      l ebx edx	
+ ©      3 PSH      l ecx	
+ ©      4 PSH      l ebx	
; end
