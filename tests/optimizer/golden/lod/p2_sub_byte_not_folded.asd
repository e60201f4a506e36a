; rendered from lod/cases.txt: do not edit
; case p2_sub_byte_not_folded
+ ù      1 LOD      B cl  [z]	n1
+ ∆      2 SUB      B al  cl	n2
; end of p2_sub_byte_not_folded
