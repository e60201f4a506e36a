; case p3_subtract_word_cell_from_other_register
+ ù      1 LOD      I dx  [m]	n1
+ ∆      2 SUB      I ax  dx	n2
+ ƒ      3 STO      I ax  [m]	n3
; end of p3_subtract_word_cell_from_other_register
