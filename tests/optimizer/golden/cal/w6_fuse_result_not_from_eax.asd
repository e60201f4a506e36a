; rendered from cal/cases.txt: do not edit
; the pushed register does not hold the result
+ ­      1 CALL     $     j$StringConcat@8	n1
+        2 MOV      L ebx edx	n2
+ ©      3 PSH      L ebx ú	n3
+ œ      4 LEA      L ecx [b$]	n4
+ ©      5 PSH      L ecx ú	n5
+ ­      6 CALL     $     j$StringAssign@8	n6
; end
