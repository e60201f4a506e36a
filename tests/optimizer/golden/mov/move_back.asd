; rendered from mov/cases.txt: do not edit
; a move straight back: both moves go
+        1 MOV      L eax ebx	a
+        2 MOV      L ebx eax	b
; 16-bit
+        1 MOV      I ax  bx	
+        2 MOV      I bx  ax	
; end
