; rendered from fild/cases.txt: do not edit
; a byte load has no integer operation
+ Ò1100011 fild     B     [x]	
+ Ë2200022 fadd     ú ú   ú	
; the operation's type is not the stack top
+ Ò1100011 fild     I     [x]	
+ Ë2200022 fadd     S ú   ú	
; the operation has an operand of its own
+ Ò1100011 fild     L     [x]	
+ Ë2200022 fadd     ú ú   [ebx]	
; the operation has no stack-top register
+ Ò1100011 fild     L     [x]	
+ Ë2200022 fadd     ú     ú	
; a store is not an arithmetic operation
+ Ò1100011 fild     L     [x]	
+ Þ2200022 fstp     ú ú   ú	
