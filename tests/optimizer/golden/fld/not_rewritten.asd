; rendered from fld/cases.txt: do not edit
; the operation has an operand of its own
+ ×1100011 fld      D fpd X	
+ Ë2200022 fadd     ú ú   [ebx]	
; a store is not an arithmetic operation
+ ×1100011 fld      D fpd X	
+ Þ2200022 fstp     ú ú   ú	
; the operation's type is not the stack top
+ ×1100011 fld      D fpd X	
+ Ë2200022 fadd     D ú   ú	
