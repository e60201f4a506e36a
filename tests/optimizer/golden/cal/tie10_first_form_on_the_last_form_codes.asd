; rendered from cal/register_ties.txt: do not edit
; case tie10_first_form_on_the_last_form_codes
+ ­      1 CALL     $     jf$Str$@4	n1
+ ©      2 PSH      L eax ú	n2
+ œ      3 LEA      L ecx [tmp$]	n3
+ ©      4 PSH      L ecx ú	n4
+ ­      5 CALL     ú     S$ReturnString	n5
+        6 MOV      L ebx eax	n6
+ œ      7 LEA      L ebx [s$]	n7
+ ©      8 PSH      L edx ú	n8
+ ©      9 PSH      L edx ú	n9
+ ­     10 CALL     $     jf$Cat$@8	n10
; end of tie10_first_form_on_the_last_form_codes
