; case p4_sub_minus_one_in_memory_is_inc
+       1 LOD      L eax [count]	n1
+ Ÿ      2 LIT      L ebx -1	n2
+ Æ      3 SUB      L eax ebx	n3
+ Ä      4 STO      L eax [count]	n4
; end of p4_sub_minus_one_in_memory_is_inc
