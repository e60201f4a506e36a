; rendered from mov/cases.txt: do not edit
; 16-bit
+ †      1 MOV      I cx  bx	
+ Å      2 ADD      I ax  cx	
; the add reads another register
+ †      1 MOV      L ecx ebx	
+ Å      2 ADD      L eax edx	
; end
