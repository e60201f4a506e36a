; rendered from cal/register_ties.txt: do not edit
; case tie5_compare_load_through_moved_register
+ ­      1 CALL     L     j$F@4	n1
+        2 MOV      L ebx eax	n2
+       3 LOD      L ecx [ebx]	n3
+ ‡      4 CMP      L ebx ecx	n4
+       5 Jl       ú ú   L4	n5
; end of tie5_compare_load_through_moved_register
