; rendered from la/cases.txt: do not edit
; the value at a loaded address, pushed straight from memory
+ š1100011 LA       L ebx Name1	p = @Name1
+ ž2200022 LDI      L ebx [ebx]	v = p^
+ ©3300033 PSH      L ebx	call f(v)
