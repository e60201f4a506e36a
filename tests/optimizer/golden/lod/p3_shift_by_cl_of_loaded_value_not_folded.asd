; rendered from lod/cases.txt: do not edit
; case p3_shift_by_cl_of_loaded_value_not_folded
+ ù      1 LOD      L ecx [w]	n1
+ ∞      2 SHL      L ecx cl	n2
+ ƒ      3 STO      L ecx [w]	n3
; end of p3_shift_by_cl_of_loaded_value_not_folded
