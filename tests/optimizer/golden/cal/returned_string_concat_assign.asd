; rendered from cal/cases.txt: do not edit
; a returned string concatenated and assigned
+ ­      1 CALL     $     jf$Str$@4	n1
+ ©      2 PSH      L eax ú	n2
+ œ      3 LEA      L ecx [tmp$]	n3
+ ©      4 PSH      L ecx ú	n4
+ ­      5 CALL     ú     S$ReturnString	n5
+        6 MOV      L ebx eax	n6
+ ©      7 PSH      L ebx ú	n7
+ œ      8 LEA      L edx [b$]	n8
+ ©      9 PSH      L edx ú	n9
+ ­     10 CALL     $     j$StringConcat@8	n10
+       11 MOV      L esi eax	n11
+ ©     12 PSH      L esi ú	n12
+ œ     13 LEA      L edi [a$]	n13
+ ©     14 PSH      L edi ú	n14
+ ­     15 CALL     $     j$StringAssign@8	n15
; end
