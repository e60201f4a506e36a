; rendered from cal/cases.txt: do not edit
; an add that does not use the result: left alone
+ ≠      1 CALL     L     j$Sum@8	n1
+ †      2 MOV      L ebx eax	n2
+ Å      3 ADD      L ecx edx	n3
+ ƒ      4 STO      L ecx [v]	n4
; end
