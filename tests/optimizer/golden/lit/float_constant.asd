; rendered from lit/cases.txt: do not edit
; 0 stored and loaded onto the floating-point stack
+ Ÿ      1 LIT      L eax 0	zero
+ Ä      2 STO      L eax [t]	t = 0
+ Ò      3 fild     L     [t]	load t
; 1
+ Ÿ      1 LIT      L eax 1	
+ Ä      2 STO      L eax [t]	
+ Ò      3 fild     L     [t]	load t
; +0
+ Ÿ      1 LIT      L eax +0	
+ Ä      2 STO      L eax [t]	
+ Ò      3 fild     L     [t]	
; +1 through 16 bits
+ Ÿ      1 LIT      I ax  +1	
+ Ä      2 STO      I ax  [w]	
+ Ò      3 fild     I     [w]	
; end
