; rendered from cal/cases.txt: do not edit
; a CMP whose two operands are the moved register
+ ≠      1 CALL     L     j$Sum@8	n1
+ †      2 MOV      L ebx eax	n2
+ ù      3 LOD      L ebx [lim]	n3
+ á      4 CMP      L ebx ebx	n4
; end
