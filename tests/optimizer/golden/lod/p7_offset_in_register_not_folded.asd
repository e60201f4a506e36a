; rendered from lod/cases.txt: do not edit
; case p7_offset_in_register_not_folded
+ ù      1 LOD      L ebx [p]	n1
+ Å      2 ADD      L ebx ecx	n2
+ û      3 LDI      L eax L: [ebx]	n3
+ ¶      4 OR       L eax 255	n4
+ ù      5 LOD      L esi [p]	n5
+ Å      6 ADD      L esi ecx	n6
+ ≈      7 STI      L eax L: [esi]	n7
; end of p7_offset_in_register_not_folded
