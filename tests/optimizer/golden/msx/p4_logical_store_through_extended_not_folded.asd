; case p4_logical_store_through_extended_not_folded
+ °      1 MOVSX    L ecx al	n1
+ ù      2 LOD      L ebx [m]	n2
+ Ç      3 AND      L ebx ecx	n3
+ ƒ      4 STO      L ebx [ecx]	n4
; end of p4_logical_store_through_extended_not_folded
