; rendered from cal/cases.txt: do not edit
; j$StringConcatConcatConcat@16 into j$StringAssign@8: one call of j$StringConcatConcatConcatAssign@20
+ ≠      1 CALL     $     j$StringConcatConcatConcat@16	n1
+ †      2 MOV      L ebx eax	n2
+ ©      3 PSH      L ebx ˙	n3
+ ù      4 LOD      $ ecx [b$]	n4
+ ©      5 PSH      L ecx ˙	n5
+ ≠      6 CALL     $     j$StringAssign@8	n6
; end
