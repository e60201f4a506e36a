; case p3_xor_self_is_no_test
+       1 LOD      L eax [flag]	n1
+ É      2 XOR      L eax eax	n2
+ ™      3 Jz       ú     L5	n3
; end of p3_xor_self_is_no_test
