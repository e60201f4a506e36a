; rendered from cal/cases.txt: do not edit
; the base register is eax: no call rewrite
+ ≠      1 CALL     L     j$Sum@8	n1
+ †      2 MOV      L ebx eax	n2
+ ù      3 LOD      L eax [base]	n3
+ Å      4 ADD      L eax 8	n4
+ ≈      5 STX      L ebx [eax]	n5
; end
