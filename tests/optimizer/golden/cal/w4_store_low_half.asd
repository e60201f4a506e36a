; rendered from cal/cases.txt: do not edit
; a 64-bit result moved to two registers, the low half stored
+ ­      1 CALL     C     j$LMul@16	n1
+        2 MOV      l ebx eax	n2
+        3 MOV      l ecx edx	n3
+ Ä      4 STO      L ebx [low]	n4
; end
