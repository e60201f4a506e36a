; rendered from lod/cases.txt: do not edit
; case p3_constant_into_indirect_load
+ ù      1 LOD      L ebx [p]	n1
+ Å      2 ADD      L ebx 4	n2
+ û      3 LDI      I ax  [ebx]	n3
; end of p3_constant_into_indirect_load
