; rendered from lod/cases.txt: do not edit
; case p3_extended_compare_on_memory
+ ù      1 LOD      I ax  [s]	n1
+ °      2 MOVSX    L eax ax	n2
+ á      3 CMP      L eax -32768	n3
; end of p3_extended_compare_on_memory
