; rendered from cal/cases.txt: do not edit
; the result complemented and tested: in eax
+ ­      1 CALL     L     j$Sum@8	n1
+        2 MOV      L ebx eax	n2
+ ¥      3 NOT      L ebx	n3
+ ¦      4 OR       L ebx ebx	n4
+ ™      5 Jz       ú ú   L4	n5
; end
