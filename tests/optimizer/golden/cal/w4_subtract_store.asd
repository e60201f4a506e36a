; rendered from cal/cases.txt: do not edit
; a constant subtracted from the result, stored
+ ­      1 CALL     L     j$Sum@8	n1
+        2 MOV      L ebx eax	n2
+ Æ      3 SUB      L ebx 12	n3
+ Ä      4 STO      L ebx [v]	n4
; end
