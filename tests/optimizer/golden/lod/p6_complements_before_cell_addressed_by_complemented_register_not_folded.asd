; case p6_complements_before_cell_addressed_by_complemented_register_not_folded
+ ù      1 LOD      l eax [ecx]	n1
+ ù      2 LOD      l edx [ecx]+4	n2
+ •      3 NOT      l ecx	n3
+ •      4 NOT      l ebx	n4
+ Ç      5 AND      l ecx eax	n5
+ Ç      6 AND      l ebx edx	n6
; end of p6_complements_before_cell_addressed_by_complemented_register_not_folded
