; rendered from lit/cases.txt: do not edit
; a byte 0 extended, stored and reloaded for the floating-point unit
+ Ÿ      1 LIT      B al  0	zero
+ ¡      2 MSX      L eax al	ext
+ Ä      3 STO      L eax [t]	t = 0
+ Ò      4 fild     L     [t]	load t
; a word 1
+ Ÿ      1 LIT      I ax  1	
+ ¡      2 MSX      L eax ax	
+ Ä      3 STO      L eax [t]	
+ Ò      4 fild     L     [t]	load t
; +0 is not the text 0: the literal is stored and the load stays
+ Ÿ      1 LIT      B al  +0	zero
+ ¡      2 MSX      L eax al	ext
+ Ä      3 STO      L eax [t]	t = 0
+ Ò      4 fild     L     [t]	load t
; 00
+ Ÿ      1 LIT      B al  00	
+ ¡      2 MSX      L eax al	
+ Ä      3 STO      L eax [t]	
+ Ò      4 fild     L     [t]	
; 0 with a load of another cell: the literal is stored and the load stays
+ Ÿ      1 LIT      B al  0	
+ ¡      2 MSX      L eax al	
+ Ä      3 STO      L eax [t]	
+ Ò      4 fild     L     [u]	
; end
