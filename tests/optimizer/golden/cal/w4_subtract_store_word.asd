; rendered from cal/cases.txt: do not edit
; a constant subtracted from the result, the low word stored
+ ­      1 CALL     L     j$Sum@8	n1
+        2 MOV      L ebx eax	n2
+ Æ      3 SUB      L ebx 12	n3
+ Ä      4 STO      I bx  [w]	n4
; end
