; rendered from lit/cases.txt: do not edit
; a literal stored at a pointer plus a constant; the pointer load stays
+ ü      1 LIT      L eax 5	five
+ ù      2 LOD      L ebx [p]	p
+ Å      3 ADD      L ebx 8	field
+ ≈      4 STI      L eax [ebx]	p^.f = 5
; a word cell
+ ü      1 LIT      I ax  -2	
+ ù      2 LOD      L ebx [p]	
+ Å      3 ADD      L ebx 2	
+ ≈      4 STI      I ax  [ebx]	
; a word cell stored through the low word, at the top of the word range
+ ü      1 LIT      L eax 65535	
+ ù      2 LOD      L ebx [p]	
+ Å      3 ADD      L ebx 2	
+ ≈      4 STI      I ax  [ebx]	
; end
