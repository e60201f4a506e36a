; rendered from msx/cases.txt: do not edit
; case p4_logical_stored_reads_loaded_cell
+ °      1 MOVSX    L eax B: [b]	n1
+ ù      2 LOD      L edx [m]	n2
+ ¶      3 OR       L eax edx	n3
+ ƒ      4 STO      L eax [d]	n4
; end of p4_logical_stored_reads_loaded_cell
