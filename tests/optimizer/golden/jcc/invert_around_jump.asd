; rendered from jcc/cases.txt: do not edit
; a conditional jump over an unconditional one: the opposite jump
+ 1100011 Je       ú ú   L$1	if a
+ ’2200022 JMP      ú ú   L$2	else
+ ›3300033 Label    ú ú   L$1	then
; not equal
+ “1100011 Jne      ú ú   L$1	if a
+ ’2200022 JMP      ú ú   L$2	else
+ ›3300033 Label    ú ú   L$1	then
; zero
+ ™1100011 Jz       ú ú   L$1	if a
+ ’2200022 JMP      ú ú   L$2	else
+ ›3300033 Label    ú ú   L$1	then
; not zero
+ —1100011 Jnz      ú ú   L$1	if a
+ ’2200022 JMP      ú ú   L$2	else
+ ›3300033 Label    ú ú   L$1	then
; less
+ 1100011 Jl       ú ú   L$1	if a
+ ’2200022 JMP      ú ú   L$2	else
+ ›3300033 Label    ú ú   L$1	then
; greater
+ 1100011 Jg       ú ú   L$1	if a
+ ’2200022 JMP      ú ú   L$2	else
+ ›3300033 Label    ú ú   L$1	then
; less or equal
+ ‘1100011 Jle      ú ú   L$1	if a
+ ’2200022 JMP      ú ú   L$2	else
+ ›3300033 Label    ú ú   L$1	then
; greater or equal
+ 1100011 Jge      ú ú   L$1	if a
+ ’2200022 JMP      ú ú   L$2	else
+ ›3300033 Label    ú ú   L$1	then
