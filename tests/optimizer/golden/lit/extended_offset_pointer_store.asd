; rendered from lit/cases.txt: do not edit
; a byte literal extended and stored at a pointer plus a constant
+ ü      1 LIT      B al  5	c
+ °      2 MSX      L eax al	ext
+ ù      3 LOD      L ebx [p]	p
+ Å      4 ADD      L ebx 4	field
+ ≈      5 STI      L eax [ebx]	p^.f = c
; extended to a word
+ ü      1 LIT      B al  -3	
+ °      2 MSX      I ax  al	
+ ù      3 LOD      L ebx [p]	
+ Å      4 ADD      L ebx 2	
+ ≈      5 STI      I ax  [ebx]	
; end
