; rendered from lit/cases.txt: do not edit
; a literal stored through its register becomes a move of the literal
+ Ÿ      1 LIT      L eax 5	five
+ Ä      2 STO      L eax [x]	x = 5
; the cell has its width prefix already
+ Ÿ      1 LIT      L eax 5	five
+ Ä      2 STO      L eax L: [x]	x = 5
; through the low word of the literal's register, at the top of the word range
+ Ÿ      1 LIT      L eax 65535	lit
+ Ä      2 STO      I ax  [w]	w = 65535
; a byte at the bottom of the byte range
+ Ÿ      1 LIT      B al  -128	
+ Ä      2 STO      B al  [b]	store
; a byte written in hexadecimal
+ Ÿ      1 LIT      B al  0FFH	all ones
+ Ä      2 STO      B al  [b]	
; end
