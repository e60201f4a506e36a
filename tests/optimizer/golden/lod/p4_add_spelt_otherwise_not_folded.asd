; rendered from lod/cases.txt: do not edit
; case p4_add_spelt_otherwise_not_folded
+ ù      1 LOD      L eax [count]	n1
+ ü      2 LIT      L ebx 5	n2
+ Å      3 add      L eax ebx	n3
+ ƒ      4 STO      L eax [count]	n4
; end of p4_add_spelt_otherwise_not_folded
