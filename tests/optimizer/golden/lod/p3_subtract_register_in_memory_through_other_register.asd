; case p3_subtract_register_in_memory_through_other_register
+       1 LOD      I dx  [ebp-4]	n1
+ Æ      2 SUB      I dx  cx	n2
+ Ä      3 STO      I dx  [ebp-4]	n3
; end of p3_subtract_register_in_memory_through_other_register
