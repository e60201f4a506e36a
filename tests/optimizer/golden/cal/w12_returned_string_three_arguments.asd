; rendered from cal/cases.txt: do not edit
; a returned string, an address and a literal
+ ­      1 CALL     $     jf$Str$@4	n1
+ ©      2 PSH      L eax ú	n2
+ œ      3 LEA      L ecx [tmp$]	n3
+ ©      4 PSH      L ecx ú	n4
+ ­      5 CALL     ú     S$ReturnString	n5
+        6 MOV      L ebx eax	n6
+ ©      7 PSH      L ebx ú	n7
+ œ      8 LEA      L edx [s$]	n8
+ ©      9 PSH      L edx ú	n9
+ Ÿ     10 LIT      L esi 3	n10
+ ©     11 PSH      L esi ú	n11
+ ­     12 CALL     ú     jf$Mid$@12	n12
; end
