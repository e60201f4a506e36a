; rendered from lod/cases.txt: do not edit
; case p2_logical_reads_memory
+ ù      1 LOD      I bx  [m]	n1
+ Ç      2 AND      I ax  bx	n2
; end of p2_logical_reads_memory
