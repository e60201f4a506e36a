; case p5_pointer_loaded_through_extended_register_not_folded
+ ü      1 LIT      B al  5	n1
+ °      2 MOVSX    L eax al	n2
+ ù      3 LOD      L ebx [eax]	n3
+ Å      4 ADD      L ebx 4	n4
+ ≈      5 STI      L eax [ebx]	n5
; end of p5_pointer_loaded_through_extended_register_not_folded
