; rendered from lod/cases.txt: do not edit
; case p3_add_number_in_memory
+ ù      1 LOD      L eax [total]	n1
+ Å      2 ADD      L eax 5	n2
+ ƒ      3 STO      L eax [total]	n3
; end of p3_add_number_in_memory
