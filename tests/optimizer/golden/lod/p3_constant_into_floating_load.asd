; rendered from lod/cases.txt: do not edit
; case p3_constant_into_floating_load
+       1 LOD      L ebx [p]	n1
+       2 ADD      L ebx 16	n2
+ ×      3 fld      D     [ebx]	n3
; end of p3_constant_into_floating_load
