; rendered from lit/cases.txt: do not edit
; a byte literal above 127
+ Ÿ      1 LIT      B al  200	
+ ¡      2 MSX      L eax al	
+ Ä      3 STO      L eax [t]	
+ Ò      4 fild     L     [t]	
; a word literal above 32767
+ Ÿ      1 LIT      I ax  40000	
+ ¡      2 MSX      L eax ax	
+ Ä      3 STO      L eax [t]	
+ Ò      4 fild     L     [u]	
; end
