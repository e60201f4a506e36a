; rendered from cal/cases.txt: do not edit
; the result compared with a loaded value: with memory
+ ≠      1 CALL     L     j$Sum@8	n1
+ †      2 MOV      L ebx eax	n2
+ ù      3 LOD      L ecx [lim]	n3
+ á      4 CMP      L ebx ecx	n4
; end
