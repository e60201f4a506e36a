; rendered from cal/cases.txt: do not edit
; a literal added to the result, stored: in eax
+ ≠      1 CALL     L     j$Sum@8	n1
+ †      2 MOV      L ebx eax	n2
+ ü      3 LIT      L ecx 12	n3
+ Å      4 ADD      L ebx ecx	n4
+ ƒ      5 STO      L ebx [v]	n5
; end
