; case p4_logical_load_overwrites_extended_stored_not_folded
+ °      1 MOVSX    L ebx al	n1
+ ù      2 LOD      L ebx [m]	n2
+ Ç      3 AND      L ebx ebx	n3
+ ƒ      4 STO      L ebx [k]	n4
; end of p4_logical_load_overwrites_extended_stored_not_folded
