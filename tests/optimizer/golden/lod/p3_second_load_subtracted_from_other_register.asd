; case p3_second_load_subtracted_from_other_register
+ ù      1 LOD      I bx  [m]	n1
+ ù      2 LOD      I si  [n]	n2
+ ∆      3 SUB      I bx  si	n3
; end of p3_second_load_subtracted_from_other_register
