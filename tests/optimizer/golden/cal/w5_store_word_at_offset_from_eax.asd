; rendered from cal/cases.txt: do not edit
; 16-bit types need a move out of ax
+ ≠      1 CALL     I     j$Word@4	n1
+ †      2 MOV      I bx  eax	n2
+ ù      3 LOD      L ecx [p]	n3
+ Å      4 ADD      L ecx 4	n4
+ ≈      5 STX      I bx  [ecx]	n5
; end
