; rendered from lit/cases.txt: do not edit
; a byte literal above 127 turns negative when extended
+ Ÿ      1 LIT      B al  200	
+ ¡      2 MSX      L eax al	
; a word literal above 32767
+ Ÿ      1 LIT      I ax  0FFFFH	
+ ¡      2 MSX      L eax ax	
; another register extended
+ Ÿ      1 LIT      B al  5	
+ ¡      2 MSX      L eax bl	
; 32-bit to 32-bit
+ Ÿ      1 LIT      L eax 5	
+ ¡      2 MSX      L ebx eax	
; end
