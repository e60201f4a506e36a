; rendered from lit/cases.txt: do not edit
; a word sum above the word range: only the second literal becomes an immediate
+ ü      1 LIT      I ax  65535	a
+ ü      2 LIT      I bx  1	b
+ Å      3 ADD      I ax  bx	a + b
; an operation that does not fold: the second literal becomes an immediate
+ ü      1 LIT      L eax 6	
+ ü      2 LIT      L ebx 3	
+ Ç      3 ANDN     L eax ebx	andn
; the add reads neither literal
+ ü      1 LIT      L eax 6	
+ ü      2 LIT      L ebx 3	
+ Å      3 ADD      L eax ecx	
; end
