; rendered from cal/cases.txt: do not edit
; the cell is loaded into ax over the result: left alone
+ ≠      1 CALL     L     j$Sum@8	n1
+ †      2 MOV      L ebx eax	n2
+ ù      3 LOD      I ax  [v]	n3
+ •      4 NOT      I ax	n4
+ Ç      5 AND      I ax  bx	n5
+ ƒ      6 STO      I ax  [v]	n6
; end
