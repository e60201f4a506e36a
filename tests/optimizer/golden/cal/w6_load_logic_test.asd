; rendered from cal/cases.txt: do not edit
; a cell combined with the result and tested: on eax
+ ≠      1 CALL     L     j$Sum@8	n1
+ †      2 MOV      L ebx eax	n2
+ ù      3 LOD      L ecx [m]	n3
+ Ç      4 AND      L ecx ebx	n4
+ ¶      5 OR       L ecx ecx	n5
+ ô      6 Jz       ˙ ˙   L8	n6
; end
