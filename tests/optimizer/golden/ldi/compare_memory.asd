; rendered from ldi/cases.txt: do not edit
; a value loaded through a pointer and compared with a number (P counts as L;
; the loaded line's type letter becomes the prefix)
+ ž1100011 LDI      L eax [ebx]	if p^
+ ‡2200022 CMP      P eax 10	= 10
; the other compare, 16-bit, a hexadecimal number
+ ž1100011 LDI      I ax  [ebp-6]	if w
+ Ç2200022 TST      I ax  0FFH	> 255
