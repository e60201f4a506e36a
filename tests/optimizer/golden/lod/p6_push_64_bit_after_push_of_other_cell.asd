; case p6_push_64_bit_after_push_of_other_cell
+ ù      1 LOD      l eax [ebp-8]	n1
+ ù      2 LOD      l edx [ebp-8]+4	n2
+ ©      3 PSH      l     [ecx]	n3
+ ©      4 PSH      l ebx	n4
+ ©      5 PSH      l edx	n5
+ ©      6 PSH      l eax	n6
; end of p6_push_64_bit_after_push_of_other_cell
