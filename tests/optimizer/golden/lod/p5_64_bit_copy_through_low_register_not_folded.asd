; case p5_64_bit_copy_through_low_register_not_folded
+       1 LOD      l eax L: [eax]	n1
+       2 LOD      l edx L: [eax]+4	n2
+ Ä      3 STO      l eax L: [t]	n3
+ Ä      4 STO      l edx L: [t]+4	n4
+ Ò      5 fild     C     [t]	n5
; end of p5_64_bit_copy_through_low_register_not_folded
