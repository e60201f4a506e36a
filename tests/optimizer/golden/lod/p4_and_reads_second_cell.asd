; rendered from lod/cases.txt: do not edit
; case p4_and_reads_second_cell
+ ù      1 LOD      L eax [a]	n1
+ ù      2 LOD      L edx [b]	n2
+ Ç      3 AND      L eax edx	n3
+ ƒ      4 STO      I ax  [c]	n4
; end of p4_and_reads_second_cell
