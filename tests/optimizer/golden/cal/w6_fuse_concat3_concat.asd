; rendered from cal/cases.txt: do not edit
; j$StringConcatConcatConcat@16 into j$StringConcat@8: one call of j$StringConcatConcatConcatConcat@20
+ ­      1 CALL     $     j$StringConcatConcatConcat@16	n1
+        2 MOV      L ebx eax	n2
+ ©      3 PSH      L ebx ú	n3
+ š      4 LA       $ ecx b$	n4
+ ©      5 PSH      L ecx ú	n5
+ ­      6 CALL     $     j$StringConcat@8	n6
; end
