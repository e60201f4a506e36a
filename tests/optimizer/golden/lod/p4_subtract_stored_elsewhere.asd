; rendered from lod/cases.txt: do not edit
; case p4_subtract_stored_elsewhere
+ ù      1 LOD      L eax [a]	n1
+ ù      2 LOD      L ecx [b]	n2
+ ∆      3 SUB      L eax ecx	n3
+ ƒ      4 STO      L eax [c]	n4
; end of p4_subtract_stored_elsewhere
