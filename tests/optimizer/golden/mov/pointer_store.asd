; rendered from mov/cases.txt: do not edit
; a copy of eax stored through a pointer: eax is stored; the pointer load stays
+ †      1 MOV      L ecx eax	v = f
+ ù      2 LOD      L ebx [p]	p
+ ≈      3 STI      L ecx [ebx]	p^ = v
; end
