; rendered from cal/cases.txt: do not edit
; a cell complemented, combined with the result
+ ≠      1 CALL     L     j$Sum@8	n1
+ †      2 MOV      L ebx eax	n2
+ ù      3 LOD      I cx  [v]	n3
+ •      4 NOT      I cx	n4
+ Ç      5 AND      I cx  bx	n5
+ ƒ      6 STO      I cx  [v]	n6
; end
