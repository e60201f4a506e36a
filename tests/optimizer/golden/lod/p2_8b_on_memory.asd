; rendered from lod/cases.txt: do not edit
; case p2_8b_on_memory
+ ù      1 LOD      L eax [d]	n1
+ ã      2 fcomp    L eax	n2
; end of p2_8b_on_memory
