; rendered from lit/cases.txt: do not edit
; a literal 0 becomes an exclusive or of the register with itself
+ Ÿ      1 LIT      L eax 0	x = 0
+ ›      2 Label    ú ú   L$9	
; 8-bit
+ Ÿ      1 LIT      B cl  0	c = 0
+ ›      2 Label    ú ú   L$9	
; P counts as L
+ Ÿ      1 LIT      P esi 0	
+ ›      2 Label    ú ú   L$9	
; end
