; rendered from cal/cases.txt: do not edit
; j$StringConcatConcat@12 into j$StringAssign@8: one call of j$StringConcatConcatAssign@16
+ ­      1 CALL     $     j$StringConcatConcat@12	n1
+        2 MOV      L ebx eax	n2
+ ©      3 PSH      L ebx ú	n3
+ š      4 LA       $ ecx b$	n4
+ ©      5 PSH      L ecx ú	n5
+ ­      6 CALL     $     j$StringAssign@8	n6
; end
