; rendered from cal/register_ties.txt: do not edit
; case tie5_compare_result_with_load
+ ­      1 CALL     L     j$F@4	n1
+        2 MOV      L ebx eax	n2
+       3 LOD      L ecx [m]	n3
+ ‡      4 CMP      L ebx ecx	n4
+       5 Jl       ú ú   L4	n5
; end of tie5_compare_result_with_load
