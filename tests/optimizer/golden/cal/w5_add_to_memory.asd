; rendered from cal/cases.txt: do not edit
; a cell plus the result stored back to the cell: one add
+ ≠      1 CALL     L     j$Sum@8	n1
+ †      2 MOV      L ebx eax	n2
+ ù      3 LOD      L ecx [ebp-8]	n3
+ Å      4 ADD      L ebx ecx	n4
+ ƒ      5 STO      L ebx [ebp-8]	n5
; end
