; rendered from cal/cases.txt: do not edit
; a loaded value compared with the result by CMP: kept
+ ≠      1 CALL     L     j$Sum@8	n1
+ †      2 MOV      L ebx eax	n2
+ ù      3 LOD      L ecx [lim]	n3
+ á      4 CMP      L ecx ebx	n4
; end
