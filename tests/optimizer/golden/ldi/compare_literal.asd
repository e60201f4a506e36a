; rendered from ldi/cases.txt: do not edit
; a value loaded through a pointer compared with a literal in a register
; (P counts as L; the compare's type letter becomes the prefix)
+ ž1100011 LDI      P eax [ebx]	if p^
+ Ÿ2200022 LIT      L ecx 100	<
+ ‡3300033 CMP      L eax ecx	100
; the other compare, 16-bit
+ ž1100011 LDI      I ax  [ebp-4]	if w
+ Ÿ2200022 LIT      I cx  7	and
+ Ç3300033 TST      I ax  cx	7
