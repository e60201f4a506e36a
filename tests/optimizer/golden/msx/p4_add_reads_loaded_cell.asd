; rendered from msx/cases.txt: do not edit
; case p4_add_reads_loaded_cell
+ °      1 MOVSX    L eax B: [b]	n1
+ ù      2 LOD      L edx [c]	n2
+ Å      3 ADD      L eax edx	n3
+ ƒ      4 STO      L eax [d]	n4
; end of p4_add_reads_loaded_cell
