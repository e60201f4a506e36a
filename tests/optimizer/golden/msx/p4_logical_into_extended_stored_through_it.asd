; case p4_logical_into_extended_stored_through_it
+ °      1 MOVSX    L ebx al	n1
+ ù      2 LOD      L ecx [m]	n2
+ Ç      3 AND      L ebx ecx	n3
+ ƒ      4 STO      L ebx [ebx]	n4
; end of p4_logical_into_extended_stored_through_it
