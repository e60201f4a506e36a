; rendered from msx/cases.txt: do not edit
; case p3_compare_with_loaded_cell
+ °      1 MOVSX    L eax I: [i]	n1
+ ù      2 LOD      L ebx [j]	n2
+ á      3 CMP      L eax ebx	n3
; end of p3_compare_with_loaded_cell
