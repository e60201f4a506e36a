; rendered from lod/cases.txt: do not edit
; case p3_test_with_literal_other_register_not_folded
+ ù      1 LOD      I ax  [n]	n1
+ ü      2 LIT      I bx  100	n2
+ «      3 TEST     I cx  bx	n3
; end of p3_test_with_literal_other_register_not_folded
