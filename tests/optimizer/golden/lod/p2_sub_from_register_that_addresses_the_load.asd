; case p2_sub_from_register_that_addresses_the_load
+       1 LOD      L ebx [edx]	n1
+ Æ      2 SUB      L edx ebx	n2
; end of p2_sub_from_register_that_addresses_the_load
