; rendered from cal/cases.txt: do not edit
; the result stored through a computed address: store eax
+ ≠      1 CALL     L     j$Index@4	n1
+ †      2 MOV      L ebx eax	n2
+ ú      3 LEA      L ecx [tbl]	n3
+ ù      4 LOD      L edx [i]	n4
+ É      5 SHL      L edx 2	n5
+ ∆      6 SUB      L ecx edx	n6
+ ù      7 LOD      L esi [ecx]	n7
+ ƒ      8 STO      L ebx [esi]	n8
; end
