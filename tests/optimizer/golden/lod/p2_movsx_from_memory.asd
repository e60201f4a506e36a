; rendered from lod/cases.txt: do not edit
; case p2_movsx_from_memory
+ ù      1 LOD      B al  [flag]	n1
+ °      2 MOVSX    L eax al	n2
; end of p2_movsx_from_memory
