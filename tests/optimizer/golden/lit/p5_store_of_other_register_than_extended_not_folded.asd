; case p5_store_of_other_register_than_extended_not_folded
+ ü      1 LIT      B al  5	n1
+ °      2 MOVSX    L edx al	n2
+ ù      3 LOD      L ebx [p]	n3
+ Å      4 ADD      L ebx 4	n4
+ ≈      5 STI      L eax [ebx]	n5
; end of p5_store_of_other_register_than_extended_not_folded
