; rendered from lit/cases.txt: do not edit
; a literal too wide for the word cell
+ Ÿ      1 LIT      L eax 65536	
+ Ä      2 STO      I ax  [w]	
; above the byte range
+ Ÿ      1 LIT      B al  256	
+ Ä      2 STO      B al  [b]	
; below the byte range
+ Ÿ      1 LIT      B al  -129	
+ Ä      2 STO      B al  [b]	
; a 16-bit literal stored as 32 bits
+ Ÿ      1 LIT      I ax  5	
+ Ä      2 STO      L ax  [x]	
; another register stored
+ Ÿ      1 LIT      L eax 5	
+ Ä      2 STO      L ebx [x]	
; the low word of another register
+ Ÿ      1 LIT      L ebx 5	
+ Ä      2 STO      I ax  [w]	
; end
