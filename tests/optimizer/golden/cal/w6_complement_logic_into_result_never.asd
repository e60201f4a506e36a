; rendered from cal/cases.txt: do not edit
; the complemented result combined in place, another register tested: left alone
+ ­      1 CALL     L     j$Sum@8	n1
+        2 MOV      L ebx eax	n2
+ ¥      3 NOT      L ebx	n3
+ ‚      4 AND      L ebx ecx	n4
+ ¦      5 OR       L edx edx	n5
+ ™      6 Jz       ú ú   L8	n6
; end
