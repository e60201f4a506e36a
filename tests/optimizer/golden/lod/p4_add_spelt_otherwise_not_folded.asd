; case p4_add_spelt_otherwise_not_folded
+       1 LOD      L eax [count]	n1
+ Ÿ      2 LIT      L ebx 5	n2
+       3 add      L eax ebx	n3
+ Ä      4 STO      L eax [count]	n4
; end of p4_add_spelt_otherwise_not_folded
