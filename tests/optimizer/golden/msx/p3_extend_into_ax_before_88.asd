; rendered from msx/cases.txt: do not edit
; case p3_extend_into_ax_before_88
+ ¡      1 MOVSX    I cx  B: [b]	n1
+        2 MOV      I ax  cx	n2
+ ˆ      3 CCALL16  ú	n3
; end of p3_extend_into_ax_before_88
