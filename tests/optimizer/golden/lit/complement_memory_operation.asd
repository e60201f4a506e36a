; rendered from lit/cases.txt: do not edit
; a cell and-ed with the complement of a literal: the complement is the immediate
+ ü      1 LIT      L ecx 5	k
+ •      2 NOT      L ecx	not
+ ù      3 LOD      L eax [m]	m
+ Ç      4 AND      L eax ecx	and
+ ƒ      5 STO      L eax [m]	m = m AND NOT k
; a negative literal
+ ü      1 LIT      L ecx -5	k
+ •      2 NOT      L ecx	not
+ ù      3 LOD      L eax [m]	m
+ Ç      4 AND      L eax ecx	and
+ ƒ      5 STO      L eax [m]	m = m AND NOT k
; a hexadecimal literal, complemented by value
+ ü      1 LIT      L ecx 0FFH	k
+ •      2 NOT      L ecx	not
+ ù      3 LOD      L eax [m]	m
+ Ç      4 AND      L eax ecx	and
+ ƒ      5 STO      L eax [m]	m = m AND NOT k
; all ones
+ ü      1 LIT      L ecx -1	k
+ •      2 NOT      L ecx	not
+ ù      3 LOD      L eax [m]	m
+ Ç      4 AND      L eax ecx	and
+ ƒ      5 STO      L eax [m]	m = m AND NOT k
; end
