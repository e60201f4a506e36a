; case p5_64_bit_copy_halves_into_one_register_not_folded
+       1 LOD      l eax L: [v]	n1
+       2 LOD      l eax L: [v]+4	n2
+ Ä      3 STO      l eax L: [t]	n3
+ Ä      4 STO      l eax L: [t]+4	n4
+ Ò      5 fild     C     [t]	n5
; end of p5_64_bit_copy_halves_into_one_register_not_folded
