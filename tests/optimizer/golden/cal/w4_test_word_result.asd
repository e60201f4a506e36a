; rendered from cal/cases.txt: do not edit
; a 16-bit result tested: test ax
+ ­      1 CALL     I     j$Word@4	n1
+        2 MOV      I bx  ax	n2
+ ¦      3 OR       I bx  bx	n3
+ —      4 Jnz      ú ú   L9	n4
; end
