; rendered from lod/cases.txt: do not edit
; case p2_sub_reads_memory
+ ù      1 LOD      L ecx [z]	n1
+ ∆      2 SUB      L eax ecx	n2
; end of p2_sub_reads_memory
