; case p3_extended_compare_reads_the_cell_at_its_width
+ ù      1 LOD      I di  [m]	n1
+ °      2 MOVSX    L esi di	n2
+ á      3 CMP      L esi 0	n3
; end of p3_extended_compare_reads_the_cell_at_its_width
