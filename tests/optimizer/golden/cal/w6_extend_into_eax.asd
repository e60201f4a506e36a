; rendered from cal/cases.txt: do not edit
; the extension overwrites eax: left alone
+ ≠      1 CALL     L     j$Sum@8	n1
+ †      2 MOV      L ebx eax	n2
+ °      3 MSX      L eax I: [w]	n3
+ Å      4 ADD      L ebx eax	n4
+ †      5 MOV      L eax ebx	n5
+ Ü      6 CHR      C	n6
; end
