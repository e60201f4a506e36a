; case pair_moved_into_one_register_not_rewritten
+        1 MOV      l ebx eax	n1
+        2 MOV      l ebx edx	n2
+ ©      3 PSH      l ebx	n3
+ ©      4 PSH      l ebx	n4
; end of pair_moved_into_one_register_not_rewritten
