; case p6_complement_of_loaded_low_half_not_folded
+ ù      1 LOD      l eax [m]	n1
+ ù      2 LOD      l edx [m]+4	n2
+ •      3 NOT      l eax	n3
+ •      4 NOT      l ebx	n4
+ Ç      5 AND      l eax eax	n5
+ Ç      6 AND      l ebx edx	n6
; end of p6_complement_of_loaded_low_half_not_folded
