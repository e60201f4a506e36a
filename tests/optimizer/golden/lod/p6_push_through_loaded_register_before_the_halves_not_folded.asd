; case p6_push_through_loaded_register_before_the_halves_not_folded
+ ù      1 LOD      l eax [q]	n1
+ ù      2 LOD      l edx [q]+4	n2
+ ©      3 PSH      l     [eax]	n3
+ ©      4 PSH      l ebx	n4
+ ©      5 PSH      l edx	n5
+ ©      6 PSH      l eax	n6
; end of p6_push_through_loaded_register_before_the_halves_not_folded
