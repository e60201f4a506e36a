; rendered from cal/register_ties.txt: do not edit
; case tie6_address_loaded_into_moved_register
+ ­      1 CALL     $     j$Str@4	n1
+        2 MOV      L ebx eax	n2
+ š      3 LA       L ebx x	n3
+ ©      4 PSH      L ebx ú	n4
+ ©      5 PSH      L ebx ú	n5
+ ­      6 CALL     $     jf$Cat@8	n6
; end of tie6_address_loaded_into_moved_register
