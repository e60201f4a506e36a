; rendered from lit/cases.txt: do not edit
; a byte literal above 127: only the constant moves into the address
+ ü      1 LIT      B al  128	c
+ °      2 MSX      L eax al	ext
+ ù      3 LOD      L ebx [p]	p
+ Å      4 ADD      L ebx 4	field
+ ≈      5 STI      L eax [ebx]	p^.f = c
; end
