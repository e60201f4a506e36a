; rendered from cal/cases.txt: do not edit
; a cell combined with the result and stored back
+ ≠      1 CALL     L     j$Sum@8	n1
+ †      2 MOV      L ebx eax	n2
+ ù      3 LOD      L ecx [v]	n3
+ Ç      4 AND      L ecx ebx	n4
+ ƒ      5 STO      L ecx [v]	n5
; end
