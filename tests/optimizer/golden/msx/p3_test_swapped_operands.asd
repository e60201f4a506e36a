; rendered from msx/cases.txt: do not edit
; case p3_test_swapped_operands
+ °      1 MOVSX    L eax I: [i]	n1
+ ù      2 LOD      L ebx [j]	n2
+ «      3 TEST     L ebx eax	n3
; end of p3_test_swapped_operands
