; rendered from ldi/cases.txt: do not edit
; the compared register was not loaded through the pointer
+ ž1100011 LDI      L ebx [esi]	q = p^
+ Ÿ2200022 LIT      L ecx 100	if n <
+ ‡3300033 CMP      L eax ecx	100
