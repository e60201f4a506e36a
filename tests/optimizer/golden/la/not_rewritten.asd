; rendered from la/cases.txt: do not edit
; pushed from another register
+ š1100011 LA       L ebx N	
+ ©2200022 PSH      L ecx	
; pushed as a 16-bit value
+ š1100011 LA       L ebx N	
+ ©2200022 PSH      I ebx	
; stored from another register
+ š1100011 LA       L eax N	
+ Ä2200022 STO      L ecx [x]	
; a 16-bit address stored as 32 bits
+ š1100011 LA       I ax  N	
+ Ä2200022 STO      L ax  [x]	
; a move is neither push nor store
+ š1100011 LA       L eax N	
+  2200022 MOV      L ebx eax	
