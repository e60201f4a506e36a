; rendered from cal/cases.txt: do not edit
; the result combined, then cleared by XOR: left alone
+ ­      1 CALL     L     j$Sum@8	n1
+        2 MOV      L ebx eax	n2
+ ‚      3 AND      L ebx ecx	n3
+ É      4 XOR      L ebx ebx	n4
+ —      5 Jnz      ú ú   L4	n5
; end
