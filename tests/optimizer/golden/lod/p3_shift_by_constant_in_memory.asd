; rendered from lod/cases.txt: do not edit
; case p3_shift_by_constant_in_memory
+ ù      1 LOD      L eax [bits]	n1
+ ∞      2 SHL      L eax 3	n2
+ ƒ      3 STO      L eax [bits]	n3
; end of p3_shift_by_constant_in_memory
