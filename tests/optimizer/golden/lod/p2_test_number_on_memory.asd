; rendered from lod/cases.txt: do not edit
; case p2_test_number_on_memory
+ ù      1 LOD      I ax  [x]	n1
+ «      2 TEST     I ax  255	n2
; end of p2_test_number_on_memory
