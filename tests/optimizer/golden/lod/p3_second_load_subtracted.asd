; rendered from lod/cases.txt: do not edit
; case p3_second_load_subtracted
+ ù      1 LOD      L eax [a]	n1
+ ù      2 LOD      L edx [b]	n2
+ ∆      3 SUB      L eax edx	n3
; end of p3_second_load_subtracted
