; rendered from cal/register_ties.txt: do not edit
; case tie8_address_computation_in_moved_register
+ ≠      1 CALL     L     j$F@4	n1
+ †      2 MOV      L ebx eax	n2
+ ú      3 LEA      L ecx [a]	n3
+ ù      4 LOD      L ebx [i]	n4
+ É      5 SHL      L ebx 2	n5
+ ∆      6 SUB      L ecx ebx	n6
+ ù      7 LOD      L esi [ecx]	n7
+ ƒ      8 STO      L ebx [esi]	n8
; end of tie8_address_computation_in_moved_register
