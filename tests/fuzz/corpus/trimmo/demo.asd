; VELT BASIC compiler - flat mode listing
; module DEMO.BAS
        .386
        .model  flat
_TEXT   segment dword public 'CODE'

; 10   total = 0
+ Ÿ0100012 LIT      L eax 0	total = 0
+ Ä0100012 STO      L eax [total]	³
; 20   FOR i = 1 TO 10
+ Ÿ0100012 LIT      L eax 1	FOR i = 1
+ Ä0100012 STO      L eax [i]	
L$1:
; 30   IF i < 10 THEN count = count + 1
+ 0100012 LOD      L eax [i]	IF i < 10
+ ‡0100012 CMP      L eax 10	
+ 0100012 Jge            L$2	THEN
+ 0100012 LOD      L eax [count]	count = count + 1
+ 0100012 ADD      L eax 1	
+ Ä0100012 STO      L eax [count]	
L$2:
; 40   total = total + i
+ 0100012 LOD      L eax [total]	total = total + i
+ 0100012 LOD      L ebx [i]	
+ 0100012 ADD      L eax ebx	
+ Ä0100012 STO      L eax [total]	
; 50   NEXT i
+ 0100012 ADD      L ecx 1	NEXT i
+ ’0100012 JMP            L$1	
; 60   PRINT total
+ 0100012 LOD      L eax [total]	PRINT total
+ ©0100012 PSH      L eax	
+ ­0100012 CALL     L     j$PrintLong@4	
; 70   x# = x# + y#
+ ×0100012 fld      D     [y#]	x# = x# + y#
+ Ë0100012 fadd     ú ú   ú	
+ é0100012 fstp     D     [x#]	
; 80   SWAP a, b
+  0100012 MOV      L eax ebx	SWAP a, b
+  0100012 MOV      L ebx eax	
; 90   flags = flags AND mask
+ ‚0100012 AND      L eax [mask]	flags = flags AND mask
+ ¦0100012 OR       L eax eax	
+ 0100012 Je             L$3	
L$3:
; 100  PRINT x!
+ ×0100012 fld      S fps Single1	push x
+ 0100012 ADD      L esp -4	make room
+ Þ0100012 fstp     S fps [esp]	store
; 110  IF a = b THEN GOTO 200
+ 0100012 Je       ú ú   L$1	if a
+ ’0100012 JMP      ú ú   L$2	else
+ ›0100012 Label    ú ú   L$1	then
; 120  count = count + 1
+ 0100012 LOD      L eax [count]	count = count + 1
+ Ÿ0100012 LIT      L ebx 1	
+ 0100012 ADD      L eax ebx	
+ Ä0100012 STO      L eax [count]	
; 130  CALL Show(big&&)
+ 0100012 LOD      l eax [q]	CALL Show(big&&)
+ 0100012 LOD      l edx [q]+4	
+ ©0100012 PSH      l edx	
+ ©0100012 PSH      l eax	
; 140  a$ = STR$(n) + b$
+ ­0100012 CALL     $     jf$Str$@4	a$ = STR$(n) + b$
+ ©0100012 PSH      L eax ú	
+ œ0100012 LEA      L ecx [tmp$]	
+ ©0100012 PSH      L ecx ú	
+ ­0100012 CALL     ú     S$ReturnString	
+  0100012 MOV      L ebx eax	
+ ©0100012 PSH      L ebx ú	
+ œ0100012 LEA      L edx [b$]	
+ ©0100012 PSH      L edx ú	
+ ­0100012 CALL     $     j$StringConcat@8	
+  0100012 MOV      L esi eax	
+ ©0100012 PSH      L esi ú	
+ œ0100012 LEA      L edi [a$]	
+ ©0100012 PSH      L edi ú	
+ ­0100012 CALL     $     j$StringAssign@8	
; 150  a$ = b$ + c$ + d$
+ ­0100012 CALL     $     j$StringConcat@8	a$ = b$ + c$ + d$
+  0100012 MOV      L ebx eax	
+ ©0100012 PSH      L ebx ú	
+ œ0100012 LEA      L ecx [c$]	
+ ©0100012 PSH      L ecx ú	
+ ­0100012 CALL     $     j$StringConcat@8	
+  0100012 MOV      L edx eax	
+ ©0100012 PSH      L edx ú	
+ œ0100012 LEA      L esi [d$]	
+ ©0100012 PSH      L esi ú	
+ ­0100012 CALL     $     j$StringAssign@8	
; 160  END
+ ­0100012 CALL     L     j$End@0	END
_TEXT   ends
        end
