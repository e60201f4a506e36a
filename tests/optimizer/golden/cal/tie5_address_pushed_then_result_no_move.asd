; rendered from cal/register_ties.txt: do not edit
; case tie5_address_pushed_then_result_no_move
+ ­      1 CALL     L     j$F@4	n1
+        2 MOV      L eax eax	n2
+ œ      3 LEA      L ecx [eax+4]	n3
+ ©      4 PSH      L ecx ú	n4
+ ©      5 PSH      L eax ú	n5
; end of tie5_address_pushed_then_result_no_move
