; rendered from lit/cases.txt: do not edit
; the loaded register compared with the literal's
+ ü      1 LIT      L eax 5	five
+ ù      2 LOD      L ebx [x]	x
+ á      3 CMP      L ebx eax	if x = 5
; the literal's register tested with the loaded one
+ ü      1 LIT      L eax 5	
+ ù      2 LOD      L ebx [x]	
+ «      3 TST      L eax ebx	if x AND 5
; 16-bit
+ ü      1 LIT      I ax  5	
+ ù      2 LOD      I bx  [w]	
+ á      3 CMP      I bx  ax	
; end
