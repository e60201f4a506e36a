; rendered from lit/cases.txt: do not edit
; two literals added
+ ü      1 LIT      L eax 6	a
+ ü      2 LIT      L ebx 3	b
+ Å      3 ADD      L eax ebx	a + b
; and
+ ü      1 LIT      L eax 6	
+ ü      2 LIT      L ebx 3	
+ Ç      3 AND      L eax ebx	a AND b
; or
+ ü      1 LIT      L eax 6	
+ ü      2 LIT      L ebx 3	
+ ¶      3 OR       L eax ebx	
; exclusive or
+ ü      1 LIT      L eax 6	
+ ü      2 LIT      L ebx 3	
+ …      3 XOR      L eax ebx	
; hexadecimal literals, folded by value
+ ü      1 LIT      L eax 0FFH	
+ ü      2 LIT      L ebx 100H	
+ ¶      3 OR       L eax ebx	
; a byte sum within the byte range
+ ü      1 LIT      B al  100	
+ ü      2 LIT      B bl  28	
+ Å      3 ADD      B al  bl	
; end
