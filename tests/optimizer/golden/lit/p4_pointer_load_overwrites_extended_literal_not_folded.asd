; case p4_pointer_load_overwrites_extended_literal_not_folded
+ ü      1 LIT      I ax  5	n1
+ °      2 MOVSX    L eax al	n2
+ ù      3 LOD      L eax [p]	n3
+ ≈      4 STI      L eax [eax]	n4
; end of p4_pointer_load_overwrites_extended_literal_not_folded
