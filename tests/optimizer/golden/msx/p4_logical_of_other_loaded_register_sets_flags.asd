; case p4_logical_of_other_loaded_register_sets_flags
+ °      1 MOVSX    L eax bl	n1
+ ù      2 LOD      L ecx [m]	n2
+ ¶      3 OR       L eax ecx	n3
+ ¶      4 OR       L eax eax	n4
; end of p4_logical_of_other_loaded_register_sets_flags
