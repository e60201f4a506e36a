; rendered from lod/cases.txt: do not edit
; case p2_add_to_itself_not_folded
+ ù      1 LOD      L eax [y]	n1
+ Å      2 ADD      L eax eax	n2
; end of p2_add_to_itself_not_folded
