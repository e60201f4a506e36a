; rendered from cal/register_ties.txt: do not edit
; case tie5_address_pushed_then_result
+ ­      1 CALL     L     j$F@4	n1
+        2 MOV      L ebx eax	n2
+ œ      3 LEA      L ecx [x]	n3
+ ©      4 PSH      L ecx ú	n4
+ ©      5 PSH      L ebx ú	n5
; end of tie5_address_pushed_then_result
