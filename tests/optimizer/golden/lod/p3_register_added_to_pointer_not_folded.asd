; rendered from lod/cases.txt: do not edit
; case p3_register_added_to_pointer_not_folded
+ ù      1 LOD      L ebx [p]	n1
+ Å      2 ADD      L ebx ecx	n2
+ ≈      3 STI      L eax L: [ebx]	n3
; end of p3_register_added_to_pointer_not_folded
