; rendered from fld/cases.txt: do not edit
; a double loaded, stored to fresh stack room: upper half pushed first
+ ×1100011 fld      D fpd Double1	push x
+ 2200022 ADD      L esp -8	make room
+ Ş3300033 fstp     D fpd [esp]	store
