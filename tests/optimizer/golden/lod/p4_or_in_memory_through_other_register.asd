; case p4_or_in_memory_through_other_register
+ ù      1 LOD      I ax  [esi]	n1
+ ù      2 LOD      I dx  [esi+2]	n2
+ ¶      3 OR       I ax  dx	n3
+ ƒ      4 STO      I ax  [esi]	n4
; end of p4_or_in_memory_through_other_register
