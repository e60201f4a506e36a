; case p7_operation_with_value_as_source_not_folded
+ ù      1 LOD      L ebx [p]	n1
+ Å      2 ADD      L ebx 12	n2
+ û      3 LDI      L eax L: [ebx]	n3
+ ¶      4 OR       L eax eax	n4
+ ù      5 LOD      L esi [p]	n5
+ Å      6 ADD      L esi 12	n6
+ ≈      7 STI      L eax L: [esi]	n7
; end of p7_operation_with_value_as_source_not_folded
