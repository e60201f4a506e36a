; rendered from cal/cases.txt: do not edit
; a 16-bit result stored at a 32-bit base plus a constant
+ ≠      1 CALL     I     j$Word@4	n1
+ †      2 MOV      I bx  ax	n2
+ ù      3 LOD      L ecx [p]	n3
+ Å      4 ADD      L ecx 4	n4
+ ≈      5 STX      I bx  [ecx]	n5
; end
