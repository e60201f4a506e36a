; rendered from cal/register_ties.txt: do not edit
; case tie6_fuse_argument_address_through_call_result
+ ­      1 CALL     $     j$StringConcat@8	n1
+        2 MOV      L ebx eax	n2
+ ©      3 PSH      L ebx ú	n3
+ œ      4 LEA      L edx [edx+4]	n4
+ ©      5 PSH      L edx ú	n5
+ ­      6 CALL     $     j$StringAssign@8	n6
; end of tie6_fuse_argument_address_through_call_result
