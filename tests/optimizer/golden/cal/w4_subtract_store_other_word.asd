; rendered from cal/cases.txt: do not edit
; the stored word is another register's: left alone
+ ­      1 CALL     L     j$Sum@8	n1
+        2 MOV      L ebx eax	n2
+ Æ      3 SUB      L ebx 12	n3
+ Ä      4 STO      I cx  [w]	n4
; end
