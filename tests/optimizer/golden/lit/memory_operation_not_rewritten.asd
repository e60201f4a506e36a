; rendered from lit/cases.txt: do not edit
; stored through the low word: only the literal becomes an immediate
+ ü      1 LIT      L ecx 0FH	mask
+ ù      2 LOD      L eax [m]	m
+ Ç      3 AND      L eax ecx	and
+ ƒ      4 STO      I ax  [m]	low word
; stored to another cell: only the literal becomes an immediate
+ ü      1 LIT      L ecx 0FH	
+ ù      2 LOD      L eax [m]	
+ Ç      3 AND      L eax ecx	and
+ ƒ      4 STO      L eax [n]	
; end
