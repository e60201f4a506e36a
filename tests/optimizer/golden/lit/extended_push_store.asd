; rendered from lit/cases.txt: do not edit
; a byte literal extended and pushed
+ Ÿ      1 LIT      B al  100	c
+ ¡      2 MSX      L eax al	ext
+ ©      3 PSH      L eax	call f(c)
; a word literal extended and pushed
+ Ÿ      1 LIT      I ax  -300	
+ ¡      2 MSX      L eax ax	
+ ©      3 PSH      L eax	call f(w)
; a byte literal extended and stored
+ Ÿ      1 LIT      B al  5	c
+ ¡      2 MSX      L eax al	ext
+ Ä      3 STO      L eax [x]	x = c
; extended to 16 bits and stored
+ Ÿ      1 LIT      B al  -1	
+ ¡      2 MSX      I ax  al	
+ Ä      3 STO      I ax  [w]	w = -1
; end
