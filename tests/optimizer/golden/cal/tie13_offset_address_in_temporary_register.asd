; rendered from cal/register_ties.txt: do not edit
; case tie13_offset_address_in_temporary_register
+ ­      1 CALL     $     jf$Str$@4	n1
+ ©      2 PSH      L eax ú	n2
+ œ      3 LEA      L ecx [tmp$]	n3
+ ©      4 PSH      L ecx ú	n4
+ ­      5 CALL     ú     S$ReturnString	n5
+        6 MOV      L ebx eax	n6
+ ©      7 PSH      L ebx ú	n7
+ œ      8 LEA      L ecx [s$]	n8
+       9 ADD      L ecx 8	n9
+ ©     10 PSH      L ecx ú	n10
+ Ÿ     11 LIT      L esi 5	n11
+ ©     12 PSH      L esi ú	n12
+ ­     13 CALL     ú     jf$Mid$@12	n13
; end of tie13_offset_address_in_temporary_register
