; case p6_increment_through_pointer_reloaded_into_same_register
+ ù      1 LOD      L ebx [p]	n1
+ û      2 LDI      L eax L: [ebx]	n2
+ ü      3 LIT      L ecx 1	n3
+ Å      4 ADD      L eax ecx	n4
+ ù      5 LOD      L ebx [p]	n5
+ ≈      6 STI      L eax L: [ebx]	n6
; end of p6_increment_through_pointer_reloaded_into_same_register
