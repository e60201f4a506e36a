; case p2_cmp_other_register_reads_memory
+ ù      1 LOD      I cx  [m]	n1
+ á      2 CMP      I dx  cx	n2
; end of p2_cmp_other_register_reads_memory
