; rendered from lit/cases.txt: do not edit
; a zero tested: the jump is always taken
+ Ÿ      1 LIT      L eax 0	z
+ ¦      2 OR       L eax eax	test
+ ™      3 Jz       ú     L$1	if z = 0
; any other literal: the jump is never taken
+ Ÿ      1 LIT      L eax 5	
+ ¦      2 OR       L eax eax	
+ ™      3 Jz       ú     L$1	
; a byte
+ Ÿ      1 LIT      B al  0FFH	
+ ¦      2 OR       B al  al	
+ ™      3 Jz       ú     L$1	
; end
