; rendered from mov/cases.txt: do not edit
; moved on to a third register
+        1 MOV      L eax ebx	
+        2 MOV      L ecx eax	
; 8-bit
+        1 MOV      B al  bl	
+        2 MOV      B bl  al	
; end
