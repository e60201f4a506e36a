; rendered from lod/cases.txt: do not edit
; case p3_subtract_from_register_reads_memory
+ ù      1 LOD      L ebx [c]	n1
+ ∆      2 SUB      L eax ebx	n2
+ ƒ      3 STO      I ax  [c]	n3
; end of p3_subtract_from_register_reads_memory
