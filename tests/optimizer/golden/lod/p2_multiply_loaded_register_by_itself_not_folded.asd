; case p2_multiply_loaded_register_by_itself_not_folded
+ ù      1 LOD      L eax [m]	n1
+ ¢      2 IMUL     L eax eax	n2
; end of p2_multiply_loaded_register_by_itself_not_folded
