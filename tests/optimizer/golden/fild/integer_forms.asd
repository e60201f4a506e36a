; rendered from fild/cases.txt: do not edit
; an integer load and a stack operation become the integer operation
+ Ò1100011 fild     I     [ebp-4]	load n
+ Ë2200022 fadd     ú ú   ú	apply
; multiply
+ Ò1100011 fild     L     [ebp-8]	load n
+ Ú2200022 fmul     ú ú   ú	apply
; divide
+ Ò1100011 fild     I     Count	load n
+ Í2200022 fdiv     ú ú   ú	apply
; reverse divide
+ Ò1100011 fild     L     Total	load n
+ Î2200022 fdivr    ú ú   ú	apply
; subtract
+ Ò1100011 fild     I     [esi]	load n
+ ß2200022 fsub     ú ú   ú	apply
; reverse subtract
+ Ò1100011 fild     L     [ebx+4]	load n
+ à2200022 fsubr    ú ú   ú	apply
