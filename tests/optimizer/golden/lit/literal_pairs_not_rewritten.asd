; rendered from lit/cases.txt: do not edit
; the high half added from another register
+ ü      1 LIT      l eax 1	
+ ü      2 LIT      l edx 0	
+ Å      3 ADD      l ecx eax	
+ Ä      4 ADC      l ebx esi	
; the high half stored from another register
+ ü      1 LIT      l eax 5	
+ ü      2 LIT      l edx 0	
+ ƒ      3 STO      l eax [q]	
+ ƒ      4 STO      l ecx [q+4]	
; pushed low half first
+ ü      1 LIT      l eax 1	
+ ü      2 LIT      l edx 2	
+ ©      3 PSH      l eax	
+ ©      4 PSH      l edx	
; two 32-bit literals pushed: the second push alone is folded
+ ü      1 LIT      L eax 1	
+ ü      2 LIT      L edx 2	two
+ ©      3 PSH      L edx	push
+ ©      4 PSH      L eax	
; end
