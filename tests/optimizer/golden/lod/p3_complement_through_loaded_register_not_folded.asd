; case p3_complement_through_loaded_register_not_folded
+       1 LOD      L ebx [ebx]	n1
+ ¥      2 NOT      L ebx	n2
+ Ä      3 STO      L ebx [ebx]	n3
; end of p3_complement_through_loaded_register_not_folded
