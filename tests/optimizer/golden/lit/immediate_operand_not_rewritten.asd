; rendered from lit/cases.txt: do not edit
; the compare does not read the literal's register
+ Ÿ      1 LIT      L ecx 100	
+ ‡      2 CMP      L eax edx	
; a 32-bit literal and a 16-bit compare
+ Ÿ      1 LIT      L ecx 5	
+ ‡      2 CMP      I ax  ecx	
; a push of 16 bits
+ Ÿ      1 LIT      L eax 5	
+ ©      2 PSH      I eax	
; a push of another register
+ Ÿ      1 LIT      L eax 5	
+ ©      2 PSH      L ebx	
; end
