; case p3_subtract_byte_cell_through_loaded_register_not_folded
+       1 LOD      B bl  [ebx]	n1
+ Æ      2 SUB      B al  bl	n2
+ Ä      3 STO      B al  [ebx]	n3
; end of p3_subtract_byte_cell_through_loaded_register_not_folded
