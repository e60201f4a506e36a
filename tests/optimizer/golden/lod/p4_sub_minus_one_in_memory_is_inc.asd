; rendered from lod/cases.txt: do not edit
; case p4_sub_minus_one_in_memory_is_inc
+ ù      1 LOD      L eax [count]	n1
+ ü      2 LIT      L ebx -1	n2
+ ∆      3 SUB      L eax ebx	n3
+ ƒ      4 STO      L eax [count]	n4
; end of p4_sub_minus_one_in_memory_is_inc
