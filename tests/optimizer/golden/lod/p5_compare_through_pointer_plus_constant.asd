; rendered from lod/cases.txt: do not edit
; case p5_compare_through_pointer_plus_constant
+ ù      1 LOD      L esi [ptr]	n1
+ Å      2 ADD      L esi 2	n2
+ û      3 LDI      I ax  [esi]	n3
+ °      4 MOVSX    L eax ax	n4
+ á      5 CMP      L eax 300	n5
; end of p5_compare_through_pointer_plus_constant
