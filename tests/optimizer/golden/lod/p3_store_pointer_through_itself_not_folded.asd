; case p3_store_pointer_through_itself_not_folded
+ ù      1 LOD      L ecx [p]	n1
+ Å      2 ADD      L ecx 4	n2
+ ≈      3 STI      L ecx L: [ecx]	n3
; end of p3_store_pointer_through_itself_not_folded
