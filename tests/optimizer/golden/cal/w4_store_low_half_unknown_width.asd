; rendered from cal/cases.txt: do not edit
; the low half stored from a register of no known width
+ ­      1 CALL     C     j$LMul@16	n1
+        2 MOV      l ebp eax	n2
+        3 MOV      l ecx edx	n3
+ Ä      4 STO      L ebp [low]	n4
; end
