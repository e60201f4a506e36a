; rendered from lod/register_ties.txt: do not edit
; case p5_complement_takes_the_result_load_through_its_register
+ ù      1 LOD      I ax  [a]	n1
+ •      2 NOT      I ax	n2
+ ù      3 LOD      I dx  [eax]	n3
+ Ç      4 AND      I dx  ax	n4
+ ƒ      5 STO      I dx  [ebx]	n5
; end of p5_complement_takes_the_result_load_through_its_register
