; rendered from lit/cases.txt: do not edit
; a literal too wide for the word cell: only the constant moves into the address
+ ü      1 LIT      L eax 70000	big
+ ù      2 LOD      L ebx [p]	p
+ Å      3 ADD      L ebx 2	field
+ ≈      4 STI      I ax  [ebx]	p^.w = big
; the store goes through another register
+ ü      1 LIT      L eax 5	
+ ù      2 LOD      L ebx [p]	
+ Å      3 ADD      L ebx 8	
+ ≈      4 STI      L eax [ecx]	
; end
