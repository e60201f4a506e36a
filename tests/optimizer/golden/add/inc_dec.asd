; rendered from add/cases.txt: do not edit
; an add of 1 or -1 becomes INC or DEC at every integer width
+ 1100011 ADD      L eax 1	i = i + 1
+ ›2200022 Label    ú ú   L$9	
; 16-bit
+ 1100011 ADD      I ax  -1	i = i + 1
+ ›2200022 Label    ú ú   L$9	
; 8-bit
+ 1100011 ADD      B al  1	i = i + 1
+ ›2200022 Label    ú ú   L$9	
; P counts as L
+ 1100011 ADD      P ebx -1	i = i + 1
+ ›2200022 Label    ú ú   L$9	
