; rendered from lit/cases.txt: do not edit
; into the literal's register: load into it, then combine with the literal
+ ü      1 LIT      L eax 5	five
+ ù      2 LOD      L ebx [x]	x
+ Å      3 ADD      L eax ebx	s = 5 + x
; into the loaded register: the literal becomes an immediate
+ ü      1 LIT      L eax 5	five
+ ù      2 LOD      L ebx [x]	x
+ Ç      3 AND      L ebx eax	m = x AND 5
; 16-bit
+ ü      1 LIT      I ax  3	
+ ù      2 LOD      I bx  [w]	w
+ Å      3 ADD      I ax  bx	3 + w
; end
