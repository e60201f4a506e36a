; case p4_logical_load_overwrites_extended_not_folded
+ °      1 MOVSX    L eax bl	n1
+ ù      2 LOD      L eax [m]	n2
+ ¶      3 OR       L eax eax	n3
+ ¶      4 OR       L eax eax	n4
; end of p4_logical_load_overwrites_extended_not_folded
