; rendered from lod/cases.txt: do not edit
; case p3_constant_into_address
+ ù      1 LOD      L ebx [p]	n1
+ Å      2 ADD      L ebx 8	n2
+ ≈      3 STI      L eax L: [ebx]	n3
; end of p3_constant_into_address
