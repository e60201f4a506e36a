; case p5_logical_second_load_into_first_register_not_folded
+ ù      1 LOD      L eax [a]	n1
+ ù      2 LOD      L eax [b]	n2
+ Ç      3 AND      L eax eax	n3
+ ¶      4 OR       L eax eax	n4
+ ó      5 Jnz      ˙     L9	n5
; end of p5_logical_second_load_into_first_register_not_folded
