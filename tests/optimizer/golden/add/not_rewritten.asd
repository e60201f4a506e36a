; rendered from add/cases.txt: do not edit
; an add of 2
+ 1100011 ADD      L eax 2	x
+ ›2200022 Label    ú ú   L$9	
; +1 is the number one but not the text 1
+ 1100011 ADD      L eax +1	x
+ ›2200022 Label    ú ú   L$9	
; a single-precision add
+ 1100011 ADD      S eax 1	x
+ ›2200022 Label    ú ú   L$9	
; a character-width add
+ 1100011 ADD      C eax 1	x
+ ›2200022 Label    ú ú   L$9	
; no type letter
+ 1100011 ADD        eax 1	x
+ ›2200022 Label    ú ú   L$9	
; a register operand
+ 1100011 ADD      L eax ecx	x
+ ›2200022 Label    ú ú   L$9	
