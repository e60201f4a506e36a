; rendered from cal/register_ties.txt: do not edit
; case tie4_compare_load_through_moved_register
+ ≠      1 CALL     L     j$F@4	n1
+ †      2 MOV      L ebx eax	n2
+ ù      3 LOD      L ecx [ebx]	n3
+ á      4 CMP      L ebx ecx	n4
; end of tie4_compare_load_through_moved_register
