; case pair_low_half_moved_into_edx_not_rewritten
+        1 MOV      l edx eax	n1
+        2 MOV      l ebx edx	n2
+ ©      3 PSH      l ebx	n3
+ ©      4 PSH      l edx	n4
; end of pair_low_half_moved_into_edx_not_rewritten
