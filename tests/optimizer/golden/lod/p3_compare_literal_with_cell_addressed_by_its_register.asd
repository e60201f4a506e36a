; rendered from lod/register_ties.txt: do not edit
; case p3_compare_literal_with_cell_addressed_by_its_register
+ ù      1 LOD      L eax [ebx]	n1
+ ü      2 LIT      L ebx 7	n2
+ á      3 CMP      L eax ebx	n3
; end of p3_compare_literal_with_cell_addressed_by_its_register
