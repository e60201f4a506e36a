; rendered from cal/cases.txt: do not edit
; the result stored at a base plus a constant
+ ≠      1 CALL     L     j$Sum@8	n1
+ †      2 MOV      L ebx eax	n2
+ ù      3 LOD      L ecx [base]	n3
+ Å      4 ADD      L ecx 8	n4
+ ≈      5 STX      L ebx [ecx]	n5
; end
