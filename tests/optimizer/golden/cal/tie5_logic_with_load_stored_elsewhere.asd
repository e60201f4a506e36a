; rendered from cal/register_ties.txt: do not edit
; case tie5_logic_with_load_stored_elsewhere
+ ≠      1 CALL     L     j$F@4	n1
+ †      2 MOV      L ebx eax	n2
+ ù      3 LOD      L ecx [m]	n3
+ Ç      4 AND      L ebx ecx	n4
+ ƒ      5 STO      L ebx [k]	n5
; end of tie5_logic_with_load_stored_elsewhere
