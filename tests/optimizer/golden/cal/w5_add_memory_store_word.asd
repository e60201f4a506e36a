; rendered from cal/cases.txt: do not edit
; a cell added to the result, the low word stored
+ ≠      1 CALL     L     j$Sum@8	n1
+ †      2 MOV      L ebx eax	n2
+ ù      3 LOD      L ecx [v]	n3
+ Å      4 ADD      L ebx ecx	n4
+ ƒ      5 STO      I bx  [w]	n5
; end
