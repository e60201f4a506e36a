; rendered from la/cases.txt: do not edit
; pushed as a 16-bit value
+ š1100011 LA       L ebx N	
+ ž2200022 LDI      L ebx [ebx]	
+ ©3300033 PSH      I ebx	
; the address went to another register: only the indirect push folds
+ š1100011 LA       L ecx Name1	q = @Name1
+ ž2200022 LDI      L ebx [ebx]	v = p^
+ ©3300033 PSH      L ebx	call f(v)
; pushed from another register
+ š1100011 LA       L ebx N	
+ ž2200022 LDI      L ebx [ebx]	
+ ©3300033 PSH      L ecx	
; stored, not pushed
+ š1100011 LA       L ebx N	
+ ž2200022 LDI      L ebx [ebx]	
+ Ä3300033 STO      L ebx [x]	
