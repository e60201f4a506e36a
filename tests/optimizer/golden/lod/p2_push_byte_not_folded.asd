; rendered from lod/cases.txt: do not edit
; case p2_push_byte_not_folded
+ ù      1 LOD      B al  [x]	n1
+ ©      2 PSH      B al	n2
; end of p2_push_byte_not_folded
