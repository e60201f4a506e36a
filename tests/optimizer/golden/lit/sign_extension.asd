; rendered from lit/cases.txt: do not edit
; a byte literal sign-extended is loaded at the wider width
+ Ÿ      1 LIT      B al  100	c
+ ¡      2 MSX      L eax al	n = c
; the lowest byte value, to 16 bits
+ Ÿ      1 LIT      B al  -128	
+ ¡      2 MSX      I ax  al	
; the highest signed word
+ Ÿ      1 LIT      I cx  32767	w
+ ¡      2 MSX      L ecx cx	
; end
