; case p2_sub_loaded_register_from_itself_not_folded
+ ù      1 LOD      L edx [m]	n1
+ ∆      2 SUB      L edx edx	n2
; end of p2_sub_loaded_register_from_itself_not_folded
