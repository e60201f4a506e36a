; rendered from lod/cases.txt: do not edit
; case p5_64_bit_copy_then_fild_from_source
+ ù      1 LOD      l eax L: [v]	n1
+ ù      2 LOD      l edx L: [v]+4	n2
+ ƒ      3 STO      l eax L: [t]	n3
+ ƒ      4 STO      l edx L: [t]+4	n4
+ “      5 fild     C     [t]	n5
; end of p5_64_bit_copy_then_fild_from_source
