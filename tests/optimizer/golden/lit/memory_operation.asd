; rendered from lit/cases.txt: do not edit
; a cell and-ed with a literal and stored back: one operation on memory
+ ü      1 LIT      L ecx 0FH	mask
+ ù      2 LOD      L eax [m]	m
+ Ç      3 AND      L eax ecx	m AND 15
+ ƒ      4 STO      L eax [m]	m = m AND 15
; 16-bit or
+ ü      1 LIT      I cx  5	
+ ù      2 LOD      I ax  [w]	
+ ¶      3 OR       I ax  cx	
+ ƒ      4 STO      I ax  [w]	w = w OR 5
; end
