; rendered from lod/cases.txt: do not edit
; case p3_second_load_added_halves_not_folded
+ ù      1 LOD      l eax [a]	n1
+ ù      2 LOD      l edx [b]	n2
+ Å      3 ADD      l eax edx	n3
; end of p3_second_load_added_halves_not_folded
