; rendered from lit/cases.txt: do not edit
; a literal load of a memory operand
+ ü      1 LIT      L eax [ebx]	
+ ù      2 LOD      L ebx [p]	
+ Å      3 ADD      L ebx 8	
+ ≈      4 STI      L eax [ebx]	
