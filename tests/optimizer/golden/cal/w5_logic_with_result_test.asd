; rendered from cal/cases.txt: do not edit
; a register combined with the result and tested
+ ­      1 CALL     L     j$Sum@8	n1
+        2 MOV      L ebx eax	n2
+ ‚      3 AND      L ecx ebx	n3
+ ¦      4 OR       L ecx ecx	n4
+ —      5 Jnz      ú ú   L4	n5
; end
