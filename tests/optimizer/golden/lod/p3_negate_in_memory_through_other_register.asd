; case p3_negate_in_memory_through_other_register
+       1 LOD      I ax  [ebx+4]	n1
+ £      2 NEG      I ax	n2
+ Ä      3 STO      I ax  [ebx+4]	n3
; end of p3_negate_in_memory_through_other_register
