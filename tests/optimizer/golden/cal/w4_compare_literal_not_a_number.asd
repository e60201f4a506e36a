; rendered from cal/cases.txt: do not edit
; a literal load of a name: no compare with it
+ ­      1 CALL     L     j$Sum@8	n1
+        2 MOV      L ebx eax	n2
+ Ÿ      3 LIT      L ecx lim	n3
+ ‡      4 CMP      L ebx ecx	n4
; end
