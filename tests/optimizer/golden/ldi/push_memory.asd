; rendered from ldi/cases.txt: do not edit
; a value loaded through a pointer and pushed
+ ž1100011 LDI      L eax [ebx+8]	v = r.f
+ ©2200022 PSH      L eax	call f(v)
