; rendered from sub/cases.txt: do not edit
; a subtract of -2
+ Æ1100011 SUB      L eax -2	x
+ ›2200022 Label    ú ú   L$9	
; 1H has the value one but is not the text 1
+ Æ1100011 SUB      L eax 1H	x
+ ›2200022 Label    ú ú   L$9	
; a double-precision subtract
+ Æ1100011 SUB      D eax 1	x
+ ›2200022 Label    ú ú   L$9	
; a memory operand
+ Æ1100011 SUB      L esi [ebx]	x
+ ›2200022 Label    ú ú   L$9	
