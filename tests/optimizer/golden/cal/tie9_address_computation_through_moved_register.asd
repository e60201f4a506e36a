; rendered from cal/register_ties.txt: do not edit
; case tie9_address_computation_through_moved_register
+ ≠      1 CALL     L     j$F@4	n1
+ †      2 MOV      L ebx eax	n2
+ ö      3 LA       L ecx a	n3
+ ù      4 LOD      L edx [i]	n4
+ É      5 SHL      L edx 2	n5
+ ∆      6 SUB      L ecx edx	n6
+ ¢      7 IMUL     L ecx 4	n7
+ ù      8 LOD      L esi [ebx]	n8
+ ƒ      9 STO      L ebx [esi]	n9
; end of tie9_address_computation_through_moved_register
