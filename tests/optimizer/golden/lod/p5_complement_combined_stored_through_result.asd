; case p5_complement_combined_stored_through_result
+ ù      1 LOD      L eax [a]	n1
+ •      2 NOT      L eax	n2
+ ù      3 LOD      L edx [b]	n3
+ Ç      4 AND      L eax edx	n4
+ ƒ      5 STO      L eax [eax]	n5
; end of p5_complement_combined_stored_through_result
