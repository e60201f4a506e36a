; case p3_into_eax_before_c_line
+       1 LOD      L ebx [v]	n1
+        2 MOV      L eax ebx	n2
+ †      3 CCALL    ú	n3
; end of p3_into_eax_before_c_line
