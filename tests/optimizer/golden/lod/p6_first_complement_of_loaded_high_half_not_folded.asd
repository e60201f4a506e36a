; case p6_first_complement_of_loaded_high_half_not_folded
+ ù      1 LOD      l eax [m]	n1
+ ù      2 LOD      l edx [m]+4	n2
+ •      3 NOT      l edx	n3
+ •      4 NOT      l ebx	n4
+ Ç      5 AND      l edx eax	n5
+ Ç      6 AND      l ebx edx	n6
; end of p6_first_complement_of_loaded_high_half_not_folded
