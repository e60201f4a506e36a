; case p2_test_loaded_register_with_itself_not_folded
+       1 LOD      B dl  [m]	n1
+ Ç      2 TEST     B dl  dl	n2
; end of p2_test_loaded_register_with_itself_not_folded
