; case p3_compare_second_load_into_first_register_not_folded
+ ù      1 LOD      I cx  [m]	n1
+ ù      2 LOD      I cx  [n]	n2
+ á      3 CMP      I cx  cx	n3
; end of p3_compare_second_load_into_first_register_not_folded
