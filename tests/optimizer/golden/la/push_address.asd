; rendered from la/cases.txt: do not edit
; an address loaded and pushed: the offset is pushed
+ š1100011 LA       L ebx Name1	p = @Name1
+ ©2200022 PSH      L ebx	call f(p)
; the load has no note
+ š1100011 LA       L ecx Buffer	
+ ©2200022 PSH      L ecx	call g(p)
