; rendered from cal/cases.txt: do not edit
; a 64-bit result stored in two halves: from edx:eax
+ ­      1 CALL     C     j$LMul@16	n1
+        2 MOV      l ebx eax	n2
+        3 MOV      l ecx edx	n3
+ Ä      4 STO      l ebx [q]	n4
+ Ä      5 STO      l ecx [q+4]	n5
; end
