; rendered from msx/cases.txt: do not edit
; case p3_extend_into_other_register_not_folded
+ ¡      1 MOVSX    L ecx B: [b]	n1
+        2 MOV      L edx ecx	n2
+ †      3 CCALL    ú	n3
; end of p3_extend_into_other_register_not_folded
