; case p3_loaded_cell_compared_with_literal
+ ü      1 LIT      L eax 5	n1
+ ù      2 LOD      L ebx [m]	n2
+ á      3 CMP      L ebx eax	n3
; end of p3_loaded_cell_compared_with_literal
