; case p4_literal_through_offset_pointer
+ ü      1 LIT      L eax 5	n1
+ ù      2 LOD      L ebx [p]	n2
+ Å      3 ADD      L ebx 8	n3
+ ≈      4 STI      L eax [ebx]	n4
; end of p4_literal_through_offset_pointer
