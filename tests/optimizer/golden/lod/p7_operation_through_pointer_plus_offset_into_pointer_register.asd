; case p7_operation_through_pointer_plus_offset_into_pointer_register
+ ù      1 LOD      L ebx [p]	n1
+ Å      2 ADD      L ebx 12	n2
+ û      3 LDI      L ebx L: [ebx]	n3
+ ¶      4 OR       L ebx 255	n4
+ ù      5 LOD      L esi [p]	n5
+ Å      6 ADD      L esi 12	n6
+ ≈      7 STI      L ebx L: [esi]	n7
; end of p7_operation_through_pointer_plus_offset_into_pointer_register
