; rendered from cal/register_ties.txt: do not edit
; case tie9_returned_string_other_push_through_register
+ ­      1 CALL     $     jf$Str$@4	n1
+ ©      2 PSH      L eax ú	n2
+ œ      3 LEA      L ecx [tmp$]	n3
+ ©      4 PSH      L ecx ú	n4
+ ­      5 CALL     ú     S$ReturnString	n5
+        6 MOV      L ebx eax	n6
+ ©      7 PSH      L     [esi+4]	n7
+ ©      8 PSH      L ebx ú	n8
+ ­      9 CALL     $     jf$Left$@8	n9
; end of tie9_returned_string_other_push_through_register
