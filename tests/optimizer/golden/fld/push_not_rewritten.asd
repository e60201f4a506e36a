; rendered from fld/cases.txt: do not edit
; a single with eight bytes of room
+ ×1100011 fld      S fps X	push x
+ 2200022 ADD      L esp -8	make room
+ Ş3300033 fstp     S fps [esp]	store
; a double with four bytes of room
+ ×1100011 fld      D fpd X	push x
+ 2200022 ADD      L esp -4	make room
+ Ş3300033 fstp     D fpd [esp]	store
; a single stored as a double
+ ×1100011 fld      S fps X	push x
+ 2200022 ADD      L esp -4	make room
+ Ş3300033 fstp     S fpd [esp]	store
; a double stored as a single
+ ×1100011 fld      D fpd X	push x
+ 2200022 ADD      L esp -8	make room
+ Ş3300033 fstp     D fps [esp]	store
; room made on another register
+ ×1100011 fld      S fps X	push x
+ 2200022 ADD      L ebp -4	make room
+ Ş3300033 fstp     S fps [esp]	store
; stored somewhere else
+ ×1100011 fld      S fps X	push x
+ 2200022 ADD      L esp -4	make room
+ Ş3300033 fstp     S fps [ebp-4]	store
; a double loaded, a single stored
+ ×1100011 fld      D fpd X	push x
+ 2200022 ADD      L esp -4	make room
+ Ş3300033 fstp     S fps [esp]	store
; room made by a subtract
+ ×1100011 fld      S fps X	push x
+ Æ2200022 SUB      L esp 4	make room
+ Ş3300033 fstp     S fps [esp]	store
