; rendered from cal/cases.txt: do not edit
; a constant added to the result, pushed: in eax
+ ≠      1 CALL     L     j$Sum@8	n1
+ †      2 MOV      L ebx eax	n2
+ Å      3 ADD      L ebx 8	n3
+ ©      4 PSH      L ebx ˙	n4
; end
