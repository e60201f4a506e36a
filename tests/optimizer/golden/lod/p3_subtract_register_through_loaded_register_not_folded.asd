; case p3_subtract_register_through_loaded_register_not_folded
+       1 LOD      L esi [esi]	n1
+ Æ      2 SUB      L esi ecx	n2
+ Ä      3 STO      L esi [esi]	n3
; end of p3_subtract_register_through_loaded_register_not_folded
