; rendered from lit/cases.txt: do not edit
; a byte literal above 127
+ ü      1 LIT      B al  200	
+ °      2 MSX      L eax al	
+ ù      3 LOD      L ebx [p]	
+ ≈      4 STI      L eax [ebx]	
; the pointer is another register: the extension alone is folded
+ ü      1 LIT      B al  5	c
+ °      2 MSX      L eax al	ext
+ ù      3 LOD      L ebx [p]	
+ ≈      4 STI      L eax [ecx]	
; end
