; case p3_subtract_byte_cell_through_other_register
+       1 LOD      B bl  [esi]	n1
+ Æ      2 SUB      B al  bl	n2
+ Ä      3 STO      B al  [esi]	n3
; end of p3_subtract_byte_cell_through_other_register
