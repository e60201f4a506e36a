; case p4_or_reads_first_cell_second_load_through_own_register
+ ù      1 LOD      L eax [a]	n1
+ ù      2 LOD      L edx [edx]	n2
+ ¶      3 OR       L edx eax	n3
+ ƒ      4 STO      L edx [edx+4]	n4
; end of p4_or_reads_first_cell_second_load_through_own_register
