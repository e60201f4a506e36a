; rendered from lod/cases.txt: do not edit
; case p4_add_minus_one_in_memory_is_dec
+ ù      1 LOD      I ax  [k]	n1
+ ü      2 LIT      I bx  -1	n2
+ Å      3 ADD      I ax  bx	n3
+ ƒ      4 STO      I ax  [k]	n4
; end of p4_add_minus_one_in_memory_is_dec
