; case p4_xor_reads_second_cell_stored_through_first_register
+ ù      1 LOD      I ax  [a]	n1
+ ù      2 LOD      I dx  [b]	n2
+ …      3 XOR      I ax  dx	n3
+ ƒ      4 STO      B al  [eax]	n4
; end of p4_xor_reads_second_cell_stored_through_first_register
