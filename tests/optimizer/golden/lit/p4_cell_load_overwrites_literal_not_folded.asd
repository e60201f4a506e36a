; case p4_cell_load_overwrites_literal_not_folded
+ ü      1 LIT      L ebx 0FH	n1
+ ù      2 LOD      L ebx [m]	n2
+ Ç      3 AND      L ebx ebx	n3
+ ƒ      4 STO      L ebx [m]	n4
; end of p4_cell_load_overwrites_literal_not_folded
