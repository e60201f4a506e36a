; case p5_cell_load_overwrites_complement_not_folded
+ ü      1 LIT      L ecx 5	n1
+ •      2 NOT      L ecx	n2
+ ù      3 LOD      L ecx [m]	n3
+ Ç      4 AND      L ecx ecx	n4
+ ƒ      5 STO      L ecx [m]	n5
; end of p5_cell_load_overwrites_complement_not_folded
