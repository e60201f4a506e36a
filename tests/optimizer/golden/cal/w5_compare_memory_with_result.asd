; rendered from cal/cases.txt: do not edit
; a loaded value compared with the result, then a jump
+ ­      1 CALL     L     j$Sum@8	n1
+        2 MOV      L ebx eax	n2
+       3 LOD      L ecx [lim]	n3
+ ‡      4 CMP      L ecx ebx	n4
+       5 Jl       ú ú   L7	n5
; end
