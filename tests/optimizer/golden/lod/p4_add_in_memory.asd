; rendered from lod/cases.txt: do not edit
; case p4_add_in_memory
+ ù      1 LOD      L eax [sum]	n1
+ ù      2 LOD      L edx [x]	n2
+ Å      3 ADD      L eax edx	n3
+ ƒ      4 STO      L eax [sum]	n4
; end of p4_add_in_memory
