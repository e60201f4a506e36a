; case p3_load_overwrites_literal_not_combined
+ ü      1 LIT      L ebx 1	n1
+ ù      2 LOD      L ebx [p]	n2
+ Å      3 ADD      L ebx ebx	n3
; end of p3_load_overwrites_literal_not_combined
