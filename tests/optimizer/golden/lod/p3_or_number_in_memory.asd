; rendered from lod/cases.txt: do not edit
; case p3_or_number_in_memory
+ ù      1 LOD      I ax  [mask]	n1
+ ¶      2 OR       I ax  0FH	n2
+ ƒ      3 STO      I ax  [mask]	n3
; end of p3_or_number_in_memory
