; case p3_subtract_memory_from_cell_not_folded
+ ù      1 LOD      L eax [a]	n1
+ ∆      2 SUB      L eax [b]	n2
+ ƒ      3 STO      L eax [a]	n3
; end of p3_subtract_memory_from_cell_not_folded
