; rendered from lod/cases.txt: do not edit
; case p2_push_memory
+ ù      1 LOD      L eax [x]	n1
+ ©      2 PSH      L eax	n2
; end of p2_push_memory
