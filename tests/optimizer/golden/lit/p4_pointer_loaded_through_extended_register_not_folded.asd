; case p4_pointer_loaded_through_extended_register_not_folded
+ ü      1 LIT      I ax  5	n1
+ °      2 MOVSX    L eax al	n2
+ ù      3 LOD      L ebx [eax+4]	n3
+ ≈      4 STI      L eax [ebx]	n4
; end of p4_pointer_loaded_through_extended_register_not_folded
