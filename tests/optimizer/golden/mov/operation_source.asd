; rendered from mov/cases.txt: do not edit
; a moved register added: the add reads the move's source
+ †      1 MOV      L ecx ebx	t = b
+ Å      2 ADD      L eax ecx	a = a + t
; and-ed
+ †      1 MOV      L ecx [x]	
+ Ç      2 AND      L eax ecx	a AND x
; end
