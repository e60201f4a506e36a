; rendered from lit/cases.txt: do not edit
; a byte literal extended and stored through a pointer; the pointer load stays
+ ü      1 LIT      B al  5	c
+ °      2 MSX      L eax al	ext
+ ù      3 LOD      L ebx [p]	p
+ ≈      4 STI      L eax [ebx]	p^ = c
; a word literal
+ ü      1 LIT      I ax  -2	
+ °      2 MSX      L eax ax	
+ ù      3 LOD      L ebx [p]	
+ ≈      4 STI      L eax [ebx]	
; end
