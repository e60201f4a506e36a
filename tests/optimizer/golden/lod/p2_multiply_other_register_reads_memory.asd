; case p2_multiply_other_register_reads_memory
+ ù      1 LOD      I cx  [k]	n1
+ ¢      2 IMUL     I bx  cx	n2
; end of p2_multiply_other_register_reads_memory
