; rendered from cal/cases.txt: do not edit
; a concatenation of three strings assigned: fused twice
+ ­      1 CALL     $     j$StringConcat@8	n1
+        2 MOV      L ebx eax	n2
+ ©      3 PSH      L ebx ú	n3
+ œ      4 LEA      L ecx [c$]	n4
+ ©      5 PSH      L ecx ú	n5
+ ­      6 CALL     $     j$StringConcat@8	n6
+        7 MOV      L edx eax	n7
+ ©      8 PSH      L edx ú	n8
+ œ      9 LEA      L esi [d$]	n9
+ ©     10 PSH      L esi ú	n10
+ ­     11 CALL     $     j$StringAssign@8	n11
; end
