; case p6_increment_with_literal_into_value_register_not_folded
+ ù      1 LOD      L ebx [p]	n1
+ û      2 LDI      L eax L: [ebx]	n2
+ ü      3 LIT      L eax 1	n3
+ Å      4 ADD      L eax eax	n4
+ ù      5 LOD      L esi [p]	n5
+ ≈      6 STI      L eax L: [esi]	n6
; end of p6_increment_with_literal_into_value_register_not_folded
