; case p4_and_stored_through_second_register_not_folded
+       1 LOD      L eax [a]	n1
+       2 LOD      L edx [b]	n2
+ ‚      3 AND      L eax edx	n3
+ Ä      4 STO      L eax [edx]	n4
; end of p4_and_stored_through_second_register_not_folded
