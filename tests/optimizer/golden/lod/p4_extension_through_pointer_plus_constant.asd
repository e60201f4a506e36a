; rendered from lod/cases.txt: do not edit
; case p4_extension_through_pointer_plus_constant
+ ù      1 LOD      L esi [ptr]	n1
+ Å      2 ADD      L esi 6	n2
+ û      3 LDI      I ax  [esi]	n3
+ °      4 MOVSX    L eax ax	n4
; end of p4_extension_through_pointer_plus_constant
