; rendered from lod/cases.txt: do not edit
; case p3_byte_compare_with_name_left_to_literal_rule
+ ù      1 LOD      B al  [n]	n1
+ ü      2 LIT      B bl  size	n2
+ á      3 CMP      B al  bl	n3
; end of p3_byte_compare_with_name_left_to_literal_rule
