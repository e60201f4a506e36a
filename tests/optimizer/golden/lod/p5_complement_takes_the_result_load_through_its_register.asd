; case p5_complement_takes_the_result_load_through_its_register
+       1 LOD      I ax  [a]	n1
+ ¥      2 NOT      I ax	n2
+       3 LOD      I dx  [eax]	n3
+ ‚      4 AND      I dx  ax	n4
+ Ä      5 STO      I dx  [ebx]	n5
; end of p5_complement_takes_the_result_load_through_its_register
