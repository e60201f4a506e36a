; case p3_subtract_cell_from_loaded_register_not_folded
+       1 LOD      B dl  [m]	n1
+ Æ      2 SUB      B dl  dl	n2
+ Ä      3 STO      B dl  [m]	n3
; end of p3_subtract_cell_from_loaded_register_not_folded
