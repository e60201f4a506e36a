; case p3_compare_literal_with_cell_addressed_by_its_register
+       1 LOD      L eax [ebx]	n1
+ Ÿ      2 LIT      L ebx 7	n2
+ ‡      3 CMP      L eax ebx	n3
; end of p3_compare_literal_with_cell_addressed_by_its_register
