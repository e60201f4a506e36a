; rendered from fld/cases.txt: do not edit
; a load of a memory value folds
+ ×1100011 fld      D fpd [ebp-8]	load x
+ Ë2200022 fadd     ú ú   ú	apply
; a load of the stack top itself does not
+ ×1100011 fld      D fpd ú	dup
+ Ë2200022 fadd     ú ú   ú	add
; nor when the whole load is the stack top
+ ×1100011 fld      ú ú   ú	dup
+ Ú2200022 fmul     ú ú   ú	square
