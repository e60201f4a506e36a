; rendered from lod/cases.txt: do not edit
; case p4_extension_of_other_register_left_to_three_line_rule
+ ù      1 LOD      L esi [ptr]	n1
+ Å      2 ADD      L esi 6	n2
+ û      3 LDI      I ax  [esi]	n3
+ °      4 MOVSX    L eax bx	n4
; end of p4_extension_of_other_register_left_to_three_line_rule
