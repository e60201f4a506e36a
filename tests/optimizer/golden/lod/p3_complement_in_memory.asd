; rendered from lod/cases.txt: do not edit
; case p3_complement_in_memory
+ ù      1 LOD      I ax  [f]	n1
+ •      2 NOT      I ax	n2
+ ƒ      3 STO      I ax  [f]	n3
; end of p3_complement_in_memory
