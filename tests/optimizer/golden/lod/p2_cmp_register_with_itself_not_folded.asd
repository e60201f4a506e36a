; case p2_cmp_register_with_itself_not_folded
+ ù      1 LOD      L eax [x]	n1
+ á      2 CMP      L eax eax	n2
; end of p2_cmp_register_with_itself_not_folded
