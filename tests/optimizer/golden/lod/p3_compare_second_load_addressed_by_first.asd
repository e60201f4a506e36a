; case p3_compare_second_load_addressed_by_first
+ ù      1 LOD      I cx  [m]	n1
+ ù      2 LOD      I dx  [ecx]	n2
+ «      3 TEST     I cx  dx	n3
; end of p3_compare_second_load_addressed_by_first
