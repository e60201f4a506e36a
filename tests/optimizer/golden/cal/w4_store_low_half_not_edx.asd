; rendered from cal/cases.txt: do not edit
; the second move is not from edx: left alone
+ ­      1 CALL     C     j$LMul@16	n1
+        2 MOV      l ebx eax	n2
+        3 MOV      l ecx esi	n3
+ Ä      4 STO      L ebx [low]	n4
; end
