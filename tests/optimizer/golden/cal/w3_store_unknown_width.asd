; rendered from cal/cases.txt: do not edit
; a store from a register of no known width stops the run
+ ­      1 CALL     L     j$Sum@8	n1
+        2 MOV      L ebp eax	n2
+ Ä      3 STO      L ebp [x]	n3
; end
