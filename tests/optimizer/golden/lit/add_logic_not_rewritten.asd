; rendered from lit/cases.txt: do not edit
; a byte sum above the byte range
+ ü      1 LIT      B al  200	
+ Å      2 ADD      B al  56	
; a byte sum below the byte range
+ ü      1 LIT      B al  -100	
+ Å      2 ADD      B al  -29	
; a word sum above the word range
+ ü      1 LIT      I ax  65535	
+ Å      2 ADD      I ax  1	
; an operation that does not fold
+ ü      1 LIT      L eax 6	
+ Ç      2 ANDN     L eax 3	
; the register combined with itself
+ ü      1 LIT      L eax 5	
+ Å      2 ADD      L eax eax	
; a number added to another register
+ ü      1 LIT      L eax 6	
+ Å      2 ADD      L ebx 3	
; mixed widths
+ ü      1 LIT      L ecx 5	
+ Å      2 ADD      I ax  ecx	
; end
