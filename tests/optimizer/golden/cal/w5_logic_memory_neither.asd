; rendered from cal/cases.txt: do not edit
; the load overwrites the moved result: left alone
+ ≠      1 CALL     L     j$Sum@8	n1
+ †      2 MOV      L ebx eax	n2
+ ù      3 LOD      L ebx [v]	n3
+ Ç      4 AND      L ebx ecx	n4
+ ƒ      5 STO      L ebx [w]	n5
; end
