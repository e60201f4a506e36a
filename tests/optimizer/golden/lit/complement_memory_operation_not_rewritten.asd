; rendered from lit/cases.txt: do not edit
; stored to another cell
+ ü      1 LIT      L ecx 5	
+ •      2 NOT      L ecx	
+ ù      3 LOD      L eax [m]	
+ Ç      4 AND      L eax ecx	
+ ƒ      5 STO      L eax [n]	
; 16-bit
+ ü      1 LIT      I cx  5	
+ •      2 NOT      I cx	
+ ù      3 LOD      I ax  [w]	
+ Ç      4 AND      I ax  cx	
+ ƒ      5 STO      I ax  [w]	
; end
