; rendered from cal/cases.txt: do not edit
; j$StringConcat@8 into j$StringConcat@8: one call of j$StringConcatConcat@12
+ ≠      1 CALL     $     j$StringConcat@8	n1
+ †      2 MOV      L ebx eax	n2
+ ©      3 PSH      L ebx ˙	n3
+ ù      4 LOD      $ ecx [b$]	n4
+ ©      5 PSH      L ecx ˙	n5
+ ≠      6 CALL     $     j$StringConcat@8	n6
; end
