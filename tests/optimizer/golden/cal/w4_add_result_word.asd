; rendered from cal/cases.txt: do not edit
; a 32-bit result added in a 16-bit operation: add ax
+ ≠      1 CALL     L     j$Sum@8	n1
+ †      2 MOV      L ebx eax	n2
+ Å      3 ADD      I cx  bx	n3
+ ƒ      4 STO      I cx  [w]	n4
; end
