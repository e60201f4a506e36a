; case p3_subtract_byte_register_in_memory
+       1 LOD      B al  [a]	n1
+ Æ      2 SUB      B al  cl	n2
+ Ä      3 STO      B al  [a]	n3
; end of p3_subtract_byte_register_in_memory
