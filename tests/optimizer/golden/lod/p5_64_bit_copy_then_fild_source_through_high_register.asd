; case p5_64_bit_copy_then_fild_source_through_high_register
+       1 LOD      l eax L: [edx]	n1
+       2 LOD      l edx L: [edx]+4	n2
+ Ä      3 STO      l eax L: [t]	n3
+ Ä      4 STO      l edx L: [t]+4	n4
+ Ò      5 fild     C     [t]	n5
; end of p5_64_bit_copy_then_fild_source_through_high_register
