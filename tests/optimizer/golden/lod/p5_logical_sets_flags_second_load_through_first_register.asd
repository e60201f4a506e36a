; case p5_logical_sets_flags_second_load_through_first_register
+ ù      1 LOD      L eax [a]	n1
+ ù      2 LOD      L edx [eax]	n2
+ Ç      3 AND      L eax edx	n3
+ ¶      4 OR       L eax eax	n4
+ ó      5 Jnz      ˙     L9	n5
; end of p5_logical_sets_flags_second_load_through_first_register
