; rendered from fld/cases.txt: do not edit
; a single loaded, stored to fresh stack room: one push
+ ×1100011 fld      S fps Single1	push x
+ 2200022 ADD      L esp -4	make room
+ Ş3300033 fstp     S fps [esp]	store
; a memory operand
+ ×1100011 fld      S fps [ebp-4]	push x
+ 2200022 ADD      L esp -4	make room
+ Ş3300033 fstp     S fps [esp]	store
