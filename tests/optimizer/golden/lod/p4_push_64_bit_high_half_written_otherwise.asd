; rendered from lod/cases.txt: do not edit
; case p4_push_64_bit_high_half_written_otherwise
+ ù      1 LOD      l eax [q]	n1
+ ù      2 LOD      l edx [q+4]	n2
+ ©      3 PSH      l edx	n3
+ ©      4 PSH      l eax	n4
; end of p4_push_64_bit_high_half_written_otherwise
