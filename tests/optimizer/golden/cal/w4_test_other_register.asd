; rendered from cal/cases.txt: do not edit
; another register tested: left alone
+ ­      1 CALL     L     j$Sum@8	n1
+        2 MOV      L ebx eax	n2
+ ¦      3 OR       L ecx ecx	n3
+ ™      4 Jz       ú ú   L9	n4
; end
