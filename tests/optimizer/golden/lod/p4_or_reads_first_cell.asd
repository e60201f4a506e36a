; rendered from lod/cases.txt: do not edit
; case p4_or_reads_first_cell
+ ù      1 LOD      L eax [a]	n1
+ ù      2 LOD      L edx [b]	n2
+ ¶      3 OR       L edx eax	n3
+ ƒ      4 STO      L edx [c]	n4
; end of p4_or_reads_first_cell
