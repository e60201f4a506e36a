; rendered from cal/cases.txt: do not edit
; 16-bit types need a move out of ax: left alone
+ ≠      1 CALL     I     j$Word@4	n1
+ †      2 MOV      I bx  eax	n2
+ Å      3 ADD      I cx  bx	n3
+ ƒ      4 STO      I cx  [w]	n4
; end
