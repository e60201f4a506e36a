; rendered from lod/cases.txt: do not edit
; case p4_sub_one_in_memory_is_dec
+ ù      1 LOD      B al  [f]	n1
+ ü      2 LIT      B bl  1	n2
+ ∆      3 SUB      B al  bl	n3
+ ƒ      4 STO      B al  [f]	n4
; end of p4_sub_one_in_memory_is_dec
