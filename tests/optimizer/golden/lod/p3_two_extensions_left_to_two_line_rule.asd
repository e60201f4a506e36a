; rendered from lod/cases.txt: do not edit
; case p3_two_extensions_left_to_two_line_rule
+ ù      1 LOD      B al  [c]	n1
+ °      2 MOVSX    I ax  al	n2
+ °      3 MOVSX    L ebx ax	n3
; end of p3_two_extensions_left_to_two_line_rule
