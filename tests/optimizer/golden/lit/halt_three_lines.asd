; rendered from lit/cases.txt: do not edit
; a literal load of a name
+ Ÿ      1 LIT      L eax Name	
+ ¡      2 MSX      L eax al	
+ ©      3 PSH      L eax	
