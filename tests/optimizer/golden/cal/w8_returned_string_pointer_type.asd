; rendered from cal/cases.txt: do not edit
; the same with a P type and a push of bx
+ ­      1 CALL     $     jf$Str$@4	n1
+ ©      2 PSH      L eax ú	n2
+ œ      3 LEA      L ecx [tmp$]	n3
+ ©      4 PSH      L ecx ú	n4
+ ­      5 CALL     ú     S$ReturnString	n5
+        6 MOV      L ebx eax	n6
+ ©      7 PSH      P bx  ú	n7
+ ­      8 CALL     D     jf$UCase$@4	n8
; end
