; case p4_push_64_bit_through_esp_not_folded
+ ù      1 LOD      l eax [esp+8]	n1
+ ù      2 LOD      l edx [esp+8]+4	n2
+ ©      3 PSH      l edx	n3
+ ©      4 PSH      l eax	n4
; end of p4_push_64_bit_through_esp_not_folded
