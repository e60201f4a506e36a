; rendered from lod/cases.txt: do not edit
; case p5_complement_takes_the_result
+ ù      1 LOD      I ax  [a]	n1
+ •      2 NOT      I ax	n2
+ ù      3 LOD      I dx  [b]	n3
+ Ç      4 AND      I dx  ax	n4
+ ƒ      5 STO      I dx  [c]	n5
; end of p5_complement_takes_the_result
