; rendered from cal/register_ties.txt: do not edit
; case tie6_address_pushed_between_no_move
+ ­      1 CALL     $     j$Str@4	n1
+        2 MOV      L eax eax	n2
+ š      3 LA       L ecx x	n3
+ ©      4 PSH      L ecx ú	n4
+ ©      5 PSH      L eax ú	n5
+ ­      6 CALL     $     jf$Cat@8	n6
; end of tie6_address_pushed_between_no_move
