; rendered from lit/cases.txt: do not edit
; a 64-bit literal added to a register pair
+ ü      1 LIT      l eax 1	lo
+ ü      2 LIT      l edx 0	hi
+ Å      3 ADD      l ecx eax	add lo
+ Ä      4 ADC      l ebx edx	add hi
; and-ed with a register pair
+ ü      1 LIT      l eax 0FFH	lo
+ ü      2 LIT      l edx 0	hi
+ Ç      3 AND      l ecx eax	and lo
+ Ç      4 AND      l ebx edx	and hi
; stored
+ ü      1 LIT      l eax 5	lo
+ ü      2 LIT      l edx 0	hi
+ ƒ      3 STO      l eax [q]	q lo
+ ƒ      4 STO      l edx [q+4]	q hi
; pushed, high half first
+ ü      1 LIT      l eax 1	lo
+ ü      2 LIT      l edx 2	hi
+ ©      3 PSH      l edx	push hi
+ ©      4 PSH      l eax	push lo
; end
