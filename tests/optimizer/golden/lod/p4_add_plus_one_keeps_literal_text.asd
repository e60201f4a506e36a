; case p4_add_plus_one_keeps_literal_text
+       1 LOD      L eax [count]	n1
+ Ÿ      2 LIT      L ebx +1	n2
+       3 ADD      L eax ebx	n3
+ Ä      4 STO      L eax [count]	n4
; end of p4_add_plus_one_keeps_literal_text
