; case p3_cell_loaded_through_literal_register_not_compared
+ ü      1 LIT      L ebx 8	n1
+ ù      2 LOD      L eax [ebx]	n2
+ á      3 CMP      L eax ebx	n3
; end of p3_cell_loaded_through_literal_register_not_compared
