; rendered from ldi/cases.txt: do not edit
; compared with a register
+ ž1100011 LDI      L eax [ebx]	
+ ‡2200022 CMP      L eax ecx	
; another register compared
+ ž1100011 LDI      L eax [ebx]	
+ ‡2200022 CMP      L ecx 10	
; widths differ
+ ž1100011 LDI      I ax  [ebx]	
+ ‡2200022 CMP      L ax  10	
; bytes are not folded
+ ž1100011 LDI      B al  [ebx]	
+ ‡2200022 CMP      B al  10	
; a 16-bit push
+ ž1100011 LDI      I ax  [ebx]	
+ ©2200022 PSH      I ax	
; another register pushed
+ ž1100011 LDI      L eax [ebx]	
+ ©2200022 PSH      L ecx	
; a move is neither compare nor push
+ ž1100011 LDI      L eax [ebx]	
+  2200022 MOV      L ecx eax	
