; rendered from cal/cases.txt: do not edit
; the combined register cleared by XOR: left alone
+ ­      1 CALL     L     j$Sum@8	n1
+        2 MOV      L ebx eax	n2
+ ¥      3 NOT      L ebx	n3
+ ‚      4 AND      L ecx ebx	n4
+ É      5 XOR      L ecx ecx	n5
+ ™      6 Jz       ú ú   L8	n6
; end
