; rendered from cal/register_ties.txt: do not edit
; case tie5_store_at_offset
+ ≠      1 CALL     L     j$F@4	n1
+ †      2 MOV      L ebx eax	n2
+ ù      3 LOD      L ecx [p]	n3
+ Å      4 ADD      L ecx 4	n4
+ ≈      5 STX      L ebx [ecx]	n5
; end of tie5_store_at_offset
