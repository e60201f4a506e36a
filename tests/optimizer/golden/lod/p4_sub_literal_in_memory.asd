; rendered from lod/cases.txt: do not edit
; case p4_sub_literal_in_memory
+ ù      1 LOD      L eax [count]	n1
+ ü      2 LIT      L ebx 7	n2
+ ∆      3 SUB      L eax ebx	n3
+ ƒ      4 STO      L eax [count]	n4
; end of p4_sub_literal_in_memory
