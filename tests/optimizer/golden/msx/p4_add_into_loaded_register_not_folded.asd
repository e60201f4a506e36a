; rendered from msx/cases.txt: do not edit
; case p4_add_into_loaded_register_not_folded
+ ¡      1 MOVSX    L eax B: [b]	n1
+       2 LOD      L edx [c]	n2
+       3 ADD      L edx eax	n3
+ Ä      4 STO      L edx [d]	n4
; end of p4_add_into_loaded_register_not_folded
