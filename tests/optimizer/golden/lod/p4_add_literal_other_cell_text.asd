; rendered from lod/cases.txt: do not edit
; case p4_add_literal_other_cell_text
+ ù      1 LOD      L eax [count]	n1
+ ü      2 LIT      L ebx 1	n2
+ Å      3 ADD      L eax ebx	n3
+ ƒ      4 STO      L eax [ count ]	n4
; end of p4_add_literal_other_cell_text
