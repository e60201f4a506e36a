; case p5_complement_second_load_into_complemented_register_not_folded
+ ù      1 LOD      L eax [a]	n1
+ •      2 NOT      L eax	n2
+ ù      3 LOD      L eax [b]	n3
+ Ç      4 AND      L eax eax	n4
+ ƒ      5 STO      L eax [c]	n5
; end of p5_complement_second_load_into_complemented_register_not_folded
