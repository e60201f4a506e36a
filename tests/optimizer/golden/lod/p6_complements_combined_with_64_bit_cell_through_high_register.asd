; case p6_complements_combined_with_64_bit_cell_through_high_register
+ ù      1 LOD      l eax [edx]	n1
+ ù      2 LOD      l edx [edx]+4	n2
+ •      3 NOT      l ecx	n3
+ •      4 NOT      l ebx	n4
+ Ç      5 AND      l ecx eax	n5
+ Ç      6 AND      l ebx edx	n6
; end of p6_complements_combined_with_64_bit_cell_through_high_register
