; rendered from sub/cases.txt: do not edit
; a subtract of 1 or -1 becomes DEC or INC
+ Æ1100011 SUB      L eax 1	i = i + 1
+ ›2200022 Label    ú ú   L$9	
; 16-bit
+ Æ1100011 SUB      I cx  -1	i = i + 1
+ ›2200022 Label    ú ú   L$9	
; 8-bit
+ Æ1100011 SUB      B dl  1	i = i + 1
+ ›2200022 Label    ú ú   L$9	
; P counts as L
+ Æ1100011 SUB      P esi -1	i = i + 1
+ ›2200022 Label    ú ú   L$9	
