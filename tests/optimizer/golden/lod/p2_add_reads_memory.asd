; rendered from lod/cases.txt: do not edit
; case p2_add_reads_memory
+ ù      1 LOD      L ebx [y]	n1
+ Å      2 ADD      L eax ebx	n2
; end of p2_add_reads_memory
