; rendered from lod/cases.txt: do not edit
; case p3_into_other_register_not_folded
+       1 LOD      L ebx [v]	n1
+        2 MOV      L ecx ebx	n2
+ †      3 CCALL    ú	n3
; end of p3_into_other_register_not_folded
