; rendered from lod/cases.txt: do not edit
; case p5_literal_sum_moved_to_other_register
+ ù      1 LOD      L ecx [a]	n1
+ ü      2 LIT      L edx 12	n2
+ Å      3 ADD      L ecx edx	n3
+ †      4 MOV      L ebx ecx	n4
+ Ü      5 CCALL    C	n5
; end of p5_literal_sum_moved_to_other_register
