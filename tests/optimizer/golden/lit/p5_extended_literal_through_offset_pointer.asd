; case p5_extended_literal_through_offset_pointer
+ ü      1 LIT      B al  5	n1
+ °      2 MOVSX    L eax al	n2
+ ù      3 LOD      L ebx [p]	n3
+ Å      4 ADD      L ebx 4	n4
+ ≈      5 STI      L eax [ebx]	n5
; end of p5_extended_literal_through_offset_pointer
