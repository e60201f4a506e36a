; rendered from cal/cases.txt: do not edit
; j$StringConcatConcatConcatConcat@20 into j$StringAssign@8: one call of j$StringConcatConcatConcatConcatAssign@24
+ ­      1 CALL     $     j$StringConcatConcatConcatConcat@20	n1
+        2 MOV      L ebx eax	n2
+ ©      3 PSH      L ebx ú	n3
+ œ      4 LEA      L ecx [b$]	n4
+ ©      5 PSH      L ecx ú	n5
+ ­      6 CALL     $     j$StringAssign@8	n6
; end
