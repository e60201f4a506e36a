; case p3_load_through_literal_register_not_combined
+ ü      1 LIT      L ebx 1	n1
+ ù      2 LOD      L esi [ebx-8]	n2
+ ¶      3 OR       L esi ebx	n3
; end of p3_load_through_literal_register_not_combined
