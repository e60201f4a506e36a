; rendered from lod/cases.txt: do not edit
; case p3_double_complement_cancels
+ ù      1 LOD      L eax [v]	n1
+ •      2 NOT      L eax	n2
+ •      3 NOT      L eax	n3
; end of p3_double_complement_cancels
