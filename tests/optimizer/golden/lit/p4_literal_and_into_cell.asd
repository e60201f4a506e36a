; case p4_literal_and_into_cell
+ ü      1 LIT      L edx 0FH	n1
+ ù      2 LOD      L ebx [m]	n2
+ Ç      3 AND      L ebx edx	n3
+ ƒ      4 STO      L ebx [m]	n4
; end of p4_literal_and_into_cell
