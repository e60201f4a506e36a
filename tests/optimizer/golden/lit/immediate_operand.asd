; rendered from lit/cases.txt: do not edit
; compare with the literal's register
+ Ÿ      1 LIT      L ecx 100	lim
+ ‡      2 CMP      L eax ecx	if n < 100
; 8-bit
+ Ÿ      1 LIT      B bl  7	k
+ ‡      2 CMP      B al  bl	c = k
; subtract the literal's register
+ Ÿ      1 LIT      I cx  7	seven
+ Æ      2 SUB      I ax  cx	w - 7
; push of the literal's register
+ Ÿ      1 LIT      L eax 5	five
+ ©      2 PSH      L eax	call f(5)
; a 16-bit literal pushed as 32 bits
+ Ÿ      1 LIT      I ax  -3	
+ ©      2 PSH      L ax	call g(-3)
; end
