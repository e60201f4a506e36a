; rendered from lod/cases.txt: do not edit
; case p3_literal_not_a_number_halts_before_register_test
+ ù      1 LOD      L eax [n]	n1
+ ü      2 LIT      L ebx size	n2
+ á      3 CMP      L ecx edx	n3
; end of p3_literal_not_a_number_halts_before_register_test
