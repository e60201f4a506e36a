; rendered from cal/cases.txt: do not edit
; a cell added to the result, then moved to eax: add to eax
+ ≠      1 CALL     L     j$Sum@8	n1
+ †      2 MOV      L ebx eax	n2
+ ù      3 LOD      L ecx [w]	n3
+ Å      4 ADD      L ebx ecx	n4
+ †      5 MOV      L eax ebx	n5
+ Ü      6 CHR      C	n6
; end
