; rendered from lit/register_ties.txt: do not edit
; case p4_literal_and_into_cell
+ Ÿ      1 LIT      L edx 0FH	n1
+       2 LOD      L ebx [m]	n2
+ ‚      3 AND      L ebx edx	n3
+ Ä      4 STO      L ebx [m]	n4
; end of p4_literal_and_into_cell
