; case p4_extended_low_byte_of_wide_literal_not_folded
+ ü      1 LIT      I ax  300	n1
+ °      2 MOVSX    L eax al	n2
+ ù      3 LOD      L ebx [p]	n3
+ ≈      4 STI      L eax [ebx]	n4
; end of p4_extended_low_byte_of_wide_literal_not_folded
