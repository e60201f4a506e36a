; case p6_complements_with_halves_in_one_register_not_folded
+ ù      1 LOD      l eax [m]	n1
+ ù      2 LOD      l eax [m]+4	n2
+ •      3 NOT      l ecx	n3
+ •      4 NOT      l ebx	n4
+ Ç      5 AND      l ecx eax	n5
+ Ç      6 AND      l ebx eax	n6
; end of p6_complements_with_halves_in_one_register_not_folded
