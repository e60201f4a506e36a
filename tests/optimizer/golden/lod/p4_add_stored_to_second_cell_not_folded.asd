; rendered from lod/cases.txt: do not edit
; case p4_add_stored_to_second_cell_not_folded
+ ù      1 LOD      L eax [a]	n1
+ ù      2 LOD      L edx [b]	n2
+ Å      3 ADD      L eax edx	n3
+ ƒ      4 STO      L eax [b]	n4
; end of p4_add_stored_to_second_cell_not_folded
