; rendered from lit/cases.txt: do not edit
; two numbers fold
+ ü      1 LIT      L eax 6	
+ ü      2 LIT      L ebx 3	
+ Å      3 ADD      L eax ebx	
; a name in the second literal has no value: nothing is folded, and the
; two-line window that the name's load starts stops the run
+ ü      1 LIT      L eax 6	
+ ü      2 LIT      L ebx total	
+ Å      3 ADD      L eax ebx	
