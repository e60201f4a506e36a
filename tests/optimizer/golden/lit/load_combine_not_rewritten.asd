; rendered from lit/cases.txt: do not edit
; the add reads the literal's register nowhere
+ ü      1 LIT      L eax 5	
+ ù      2 LOD      L ebx [x]	
+ Å      3 ADD      L ebx ecx	
; end
