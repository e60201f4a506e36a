; rendered from cal/cases.txt: do not edit
; the result combined with a cell and stored elsewhere
+ ≠      1 CALL     L     j$Sum@8	n1
+ †      2 MOV      L ebx eax	n2
+ ù      3 LOD      L ecx [v]	n3
+ ¶      4 OR       L ebx ecx	n4
+ ƒ      5 STO      L ebx [w]	n5
; end
