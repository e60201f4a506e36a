; rendered from lod/cases.txt: do not edit
; case p3_self_test_jnz_becomes_jne
+ ù      1 LOD      I ax  [flag]	n1
+ Ç      2 AND      I ax  ax	n2
+ ó      3 Jnz      ˙     L6	n3
; end of p3_self_test_jnz_becomes_jne
