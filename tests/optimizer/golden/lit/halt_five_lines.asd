; rendered from lit/cases.txt: do not edit
; a literal load of a register
+ ü      1 LIT      L eax ecx	
+ °      2 MSX      L eax al	
+ ù      3 LOD      L ebx [p]	
+ Å      4 ADD      L ebx 4	
+ ≈      5 STI      L eax [ebx]	
