; rendered from cal/cases.txt: do not edit
; the result negated, its low word stored: in eax, store ax
+ ­      1 CALL     L     j$Sum@8	n1
+        2 MOV      L ebx eax	n2
+ £      3 NEG      L ebx	n3
+ Ä      4 STO      I bx  [w]	n4
; end
