; case p3_test_literal_into_loaded_register_not_folded
+ ù      1 LOD      I cx  [m]	n1
+ ü      2 LIT      I cx  5	n2
+ «      3 TEST     I cx  cx	n3
; end of p3_test_literal_into_loaded_register_not_folded
