; case tie6_fuse_argument_loaded_from_frame
+ ≠      1 CALL     $     j$StringConcat@8	n1
+ †      2 MOV      L ebx eax	n2
+ ©      3 PSH      L ebx ˙	n3
+ ù      4 LOD      L ecx [ebp-8]	n4
+ ©      5 PSH      L ecx ˙	n5
+ ≠      6 CALL     $     j$StringAssign@8	n6
; end of tie6_fuse_argument_loaded_from_frame
