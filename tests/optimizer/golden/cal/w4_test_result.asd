; rendered from cal/cases.txt: do not edit
; the result tested before a zero jump: test eax
+ ­      1 CALL     L     j$Sum@8	n1
+        2 MOV      L ebx eax	n2
+ ¦      3 OR       L ebx ebx	n3
+ ™      4 Jz       ú ú   L9	n4
; end
