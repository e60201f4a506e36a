; rendered from fld/cases.txt: do not edit
; a load and a stack operation become the operation on the loaded value
+ ×1100011 fld      D fpd [ebp-8]	load x
+ Ë2200022 fadd     ú ú   ú	apply
; multiply
+ ×1100011 fld      S fps Single1	load x
+ Ú2200022 fmul     ú ú   ú	apply
; divide
+ ×1100011 fld      D fpd [esi]	load x
+ Í2200022 fdiv     ú ú   ú	apply
; reverse divide
+ ×1100011 fld      S fps [ebx]	load x
+ Î2200022 fdivr    ú ú   ú	apply
; subtract
+ ×1100011 fld      D fpd Double1	load x
+ ß2200022 fsub     ú ú   ú	apply
; reverse subtract, the load without a register
+ ×1100011 fld      S     [ebp-4]	load x
+ à2200022 fsubr    ú ú   ú	apply
