; rendered from cal/cases.txt: do not edit
; a 64-bit result, its low byte stored: store al
+ ­      1 CALL     C     j$LMul@16	n1
+        2 MOV      l ebx eax	n2
+        3 MOV      l ecx edx	n3
+ Ä      4 STO      B bl  [b]	n4
; end
