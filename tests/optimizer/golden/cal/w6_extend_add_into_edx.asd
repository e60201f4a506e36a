; rendered from cal/cases.txt: do not edit
; the sum is moved to edx, not eax: left alone
+ ≠      1 CALL     L     j$Sum@8	n1
+ †      2 MOV      L ebx eax	n2
+ °      3 MSX      L ecx I: [w]	n3
+ Å      4 ADD      L ebx ecx	n4
+ †      5 MOV      L edx ebx	n5
+ Ü      6 CHR      C	n6
; end
