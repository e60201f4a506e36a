; rendered from lod/cases.txt: do not edit
; case p6_decrement_through_pointer_not_folded
+ ù      1 LOD      L ebx [p]	n1
+ û      2 LDI      L eax L: [ebx]	n2
+ ü      3 LIT      L ecx 1	n3
+ ∆      4 SUB      L eax ecx	n4
+ ù      5 LOD      L esi [p]	n5
+ ≈      6 STI      L eax L: [esi]	n6
; end of p6_decrement_through_pointer_not_folded
