; rendered from lod/cases.txt: do not edit
; case p4_subtract_in_memory_narrower_store
+ ù      1 LOD      L eax [bal]	n1
+ ù      2 LOD      L ecx [fee]	n2
+ ∆      3 SUB      L eax ecx	n3
+ ƒ      4 STO      B al  [bal]	n4
; end of p4_subtract_in_memory_narrower_store
