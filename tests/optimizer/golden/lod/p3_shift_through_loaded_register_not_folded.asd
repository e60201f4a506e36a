; case p3_shift_through_loaded_register_not_folded
+       1 LOD      I dx  [edx]	n1
+ °      2 SHL      I dx  3	n2
+ Ä      3 STO      I dx  [edx]	n3
; end of p3_shift_through_loaded_register_not_folded
