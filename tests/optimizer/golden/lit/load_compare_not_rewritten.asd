; rendered from lit/cases.txt: do not edit
; the literal's register compared with the loaded one: turning the compare
; round would reverse ordered jumps, so only the load is folded
+ ü      1 LIT      L eax 5	five
+ ù      2 LOD      L ebx [x]	x
+ á      3 CMP      L eax ebx	if 5 < x
; neither register compared
+ ü      1 LIT      L eax 5	
+ ù      2 LOD      L ebx [x]	
+ á      3 CMP      L ecx edx	
; end
