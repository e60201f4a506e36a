; case p5_cell_addressed_through_loaded_register_not_folded
+ ü      1 LIT      L ecx 5	n1
+ •      2 NOT      L ecx	n2
+ ù      3 LOD      L esi [esi]	n3
+ Ç      4 AND      L esi ecx	n4
+ ƒ      5 STO      L esi [esi]	n5
; end of p5_cell_addressed_through_loaded_register_not_folded
