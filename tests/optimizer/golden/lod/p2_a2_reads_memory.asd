; rendered from lod/cases.txt: do not edit
; case p2_a2_reads_memory
+ ù      1 LOD      I cx  [k]	n1
+ ¢      2 MUL      I ax  cx	n2
; end of p2_a2_reads_memory
