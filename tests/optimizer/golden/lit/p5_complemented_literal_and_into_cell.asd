; case p5_complemented_literal_and_into_cell
+ ü      1 LIT      L ecx 5	n1
+ •      2 NOT      L ecx	n2
+ ù      3 LOD      L esi [m]	n3
+ Ç      4 AND      L esi ecx	n4
+ ƒ      5 STO      L esi [m]	n5
; end of p5_complemented_literal_and_into_cell
