; rendered from cal/cases.txt: do not edit
; a returned string, an offset address, a literal
+ ­      1 CALL     $     jf$Str$@4	n1
+ ©      2 PSH      L eax ú	n2
+ œ      3 LEA      L ecx [tmp$]	n3
+ ©      4 PSH      L ecx ú	n4
+ ­      5 CALL     ú     S$ReturnString	n5
+        6 MOV      L ebx eax	n6
+ ©      7 PSH      L ebx ú	n7
+ œ      8 LEA      L edx [buf]	n8
+       9 ADD      L edx 4	n9
+ ©     10 PSH      L edx ú	n10
+ Ÿ     11 LIT      L esi 2	n11
+ ©     12 PSH      L esi ú	n12
+ ­     13 CALL     ú     j$SFill@12	n13
; end
