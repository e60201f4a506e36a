; rendered from lod/cases.txt: do not edit
; case p3_xor_self_is_no_test
+ ù      1 LOD      L eax [flag]	n1
+ …      2 XOR      L eax eax	n2
+ ô      3 Jz       ˙     L5	n3
; end of p3_xor_self_is_no_test
