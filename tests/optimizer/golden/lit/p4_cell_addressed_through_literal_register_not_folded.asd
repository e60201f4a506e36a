; case p4_cell_addressed_through_literal_register_not_folded
+ Ÿ      1 LIT      L edx 0FH	n1
+       2 LOD      L ebx [edx]	n2
+ ‚      3 AND      L ebx edx	n3
+ Ä      4 STO      L ebx [edx]	n4
; end of p4_cell_addressed_through_literal_register_not_folded
