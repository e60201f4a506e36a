; case p5_complement_takes_the_result_stored_through_it_not_folded
+ ù      1 LOD      L eax [a]	n1
+ •      2 NOT      L eax	n2
+ ù      3 LOD      L edx [b]	n3
+ Ç      4 AND      L edx eax	n4
+ ƒ      5 STO      L edx [eax]	n5
; end of p5_complement_takes_the_result_stored_through_it_not_folded
