; rendered from lod/cases.txt: do not edit
; case p3_dead_second_load_dropped
+ ù      1 LOD      l eax [q]	n1
+ ù      2 LOD      l edx [q]+4	n2
+ ƒ      3 STO      L eax [r]	n3
; end of p3_dead_second_load_dropped
