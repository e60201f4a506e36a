; rendered from msx/cases.txt: do not edit
; case p4_logical_stored_narrow_extends_into_wide_register
+ °      1 MOVSX    L eax B: [b]	n1
+ ù      2 LOD      L edx [m]	n2
+ Ç      3 AND      L edx eax	n3
+ ƒ      4 STO      I dx  [d]	n4
; end of p4_logical_stored_narrow_extends_into_wide_register
