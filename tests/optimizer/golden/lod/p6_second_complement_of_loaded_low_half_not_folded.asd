; case p6_second_complement_of_loaded_low_half_not_folded
+ ù      1 LOD      l eax [m]	n1
+ ù      2 LOD      l edx [m]+4	n2
+ •      3 NOT      l ecx	n3
+ •      4 NOT      l eax	n4
+ Ç      5 AND      l ecx eax	n5
+ Ç      6 AND      l eax edx	n6
; end of p6_second_complement_of_loaded_low_half_not_folded
