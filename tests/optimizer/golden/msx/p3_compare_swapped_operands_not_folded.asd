; rendered from msx/cases.txt: do not edit
; case p3_compare_swapped_operands_not_folded
+ °      1 MOVSX    L eax I: [i]	n1
+ ù      2 LOD      L ebx [j]	n2
+ á      3 CMP      L ebx eax	n3
; end of p3_compare_swapped_operands_not_folded
