; case p3_load_overwrites_extended_not_folded
+ °      1 MOVSX    L eax bl	n1
+ ù      2 LOD      L ax  [m]	n2
+ «      3 TEST     L ax  eax	n3
; end of p3_load_overwrites_extended_not_folded
