; rendered from lit/cases.txt: do not edit
; a group before the failing one is written
+ Ÿ      1 LIT      L eax 5	
+ ©      2 PSH      L eax	
; a literal load of a name
+ Ÿ      1 LIT      L eax total	
+ ©      2 PSH      L eax	
