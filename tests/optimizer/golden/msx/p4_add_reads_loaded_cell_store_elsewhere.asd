; case p4_add_reads_loaded_cell_store_elsewhere
+ °      1 MOVSX    L ebx al	n1
+ ù      2 LOD      L ecx [m]	n2
+ Å      3 ADD      L ebx ecx	n3
+ ƒ      4 STO      L ebx [k]	n4
; end of p4_add_reads_loaded_cell_store_elsewhere
