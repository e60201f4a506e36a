; case p4_step_through_literal_register_not_folded
+       1 LOD      L eax [ebx]	n1
+ Ÿ      2 LIT      L ebx 5	n2
+       3 ADD      L eax ebx	n3
+ Ä      4 STO      L eax [ebx]	n4
; end of p4_step_through_literal_register_not_folded
