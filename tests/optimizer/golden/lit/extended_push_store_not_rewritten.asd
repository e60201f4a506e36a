; rendered from lit/cases.txt: do not edit
; a byte literal above 127, pushed
+ Ÿ      1 LIT      B al  200	
+ ¡      2 MSX      L eax al	
+ ©      3 PSH      L eax	
; a word literal above 32767, stored
+ Ÿ      1 LIT      I ax  40000	
+ ¡      2 MSX      L eax ax	
+ Ä      3 STO      L eax [x]	
; another register pushed: the extension alone is folded
+ Ÿ      1 LIT      B al  5	c
+ ¡      2 MSX      L eax al	ext
+ ©      3 PSH      L ebx	p
; end
