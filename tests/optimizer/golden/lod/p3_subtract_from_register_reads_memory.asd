; case p3_subtract_from_register_reads_memory
+       1 LOD      L ebx [c]	n1
+ Æ      2 SUB      L eax ebx	n2
+ Ä      3 STO      I ax  [c]	n3
; end of p3_subtract_from_register_reads_memory
