; rendered from cal/cases.txt: do not edit
; the low word of the result stored through an address
+ ≠      1 CALL     L     j$Index@4	n1
+ †      2 MOV      L ebx eax	n2
+ ö      3 LA       L ecx tbl	n3
+ ù      4 LOD      L edx [i]	n4
+ É      5 SHL      L edx 2	n5
+ ∆      6 SUB      L ecx edx	n6
+ ¢      7 IMUL     L ecx 4	n7
+ ù      8 LOD      L esi [ecx]	n8
+ ƒ      9 STO      I bx  [esi]	n9
; end
