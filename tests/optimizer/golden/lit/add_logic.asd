; rendered from lit/cases.txt: do not edit
; an add of the literal's register
+ ü      1 LIT      L ecx 5	five
+ Å      2 ADD      L eax ecx	s = s + 5
; a logical operation with the literal's register
+ ü      1 LIT      I cx  0FH	mask
+ Ç      2 AND      I ax  cx	w AND 15
; the literal's register plus a number: one literal
+ ü      1 LIT      L eax 6	six
+ Å      2 ADD      L eax 3	three
; and
+ ü      1 LIT      L eax 6	six
+ Ç      2 AND      L eax 3	three
; or
+ ü      1 LIT      L eax 6	six
+ ¶      2 OR       L eax 3	three
; exclusive or
+ ü      1 LIT      L eax 6	six
+ …      2 XOR      L eax 3	three
; hexadecimal literals are folded by value and written in decimal
+ ü      1 LIT      L eax 0FFH	
+ Ç      2 AND      L eax 0F0h	
; the sum wraps around in 32 bits
+ ü      1 LIT      L eax 7FFFFFFFH	
+ Å      2 ADD      L eax 1	
; a byte sum at the top of the byte range
+ ü      1 LIT      B al  200	
+ Å      2 ADD      B al  55	
; a byte sum at the bottom of the byte range
+ ü      1 LIT      B al  -100	
+ Å      2 ADD      B al  -28	
; a word mask at the top of the word range
+ ü      1 LIT      I ax  -1	
+ Ç      2 AND      I ax  0FFFFH	
; end
