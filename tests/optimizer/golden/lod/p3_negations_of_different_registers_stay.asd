; rendered from lod/cases.txt: do not edit
; case p3_negations_of_different_registers_stay
+ ù      1 LOD      L eax [v]	n1
+ £      2 NEG      L eax	n2
+ £      3 NEG      L ebx	n3
; end of p3_negations_of_different_registers_stay
