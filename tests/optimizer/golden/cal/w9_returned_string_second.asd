; rendered from cal/cases.txt: do not edit
; another argument pushed, then the returned string
+ ­      1 CALL     $     jf$Str$@4	n1
+ ©      2 PSH      L eax ú	n2
+ œ      3 LEA      L ecx [tmp$]	n3
+ ©      4 PSH      L ecx ú	n4
+ ­      5 CALL     ú     S$ReturnString	n5
+        6 MOV      L ebx eax	n6
+ ©      7 PSH      L     [count]	n7
+ ©      8 PSH      L ebx ú	n8
+ ­      9 CALL     $     jf$Left$@8	n9
; end
