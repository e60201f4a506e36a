; rendered from cal/cases.txt: do not edit
; the result compared: compare eax
+ ­      1 CALL     L     j$Sum@8	n1
+        2 MOV      L ebx eax	n2
+ ‡      3 CMP      L ebx [lim]	n3
; end
