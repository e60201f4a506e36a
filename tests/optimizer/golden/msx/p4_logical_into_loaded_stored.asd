; case p4_logical_into_loaded_stored
+ °      1 MOVSX    L ecx al	n1
+ ù      2 LOD      L ebx [m]	n2
+ Ç      3 AND      L ebx ecx	n3
+ ƒ      4 STO      L ebx [k]	n4
; end of p4_logical_into_loaded_stored
