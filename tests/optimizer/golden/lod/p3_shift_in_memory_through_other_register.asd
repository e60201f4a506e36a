; case p3_shift_in_memory_through_other_register
+ ù      1 LOD      I dx  [ecx]	n1
+ ∞      2 SHL      I dx  3	n2
+ ƒ      3 STO      I dx  [ecx]	n3
; end of p3_shift_in_memory_through_other_register
