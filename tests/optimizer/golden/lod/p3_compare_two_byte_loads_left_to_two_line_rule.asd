; rendered from lod/cases.txt: do not edit
; case p3_compare_two_byte_loads_left_to_two_line_rule
+ ù      1 LOD      B al  [a]	n1
+ ù      2 LOD      B bl  [b]	n2
+ á      3 CMP      B al  bl	n3
; end of p3_compare_two_byte_loads_left_to_two_line_rule
