; rendered from lod/cases.txt: do not edit
; case p3_extension_then_push_left_to_two_line_rule
+ ù      1 LOD      I ax  [c]	n1
+ °      2 MOVSX    L eax ax	n2
+ ©      3 PSH      L eax	n3
; end of p3_extension_then_push_left_to_two_line_rule
