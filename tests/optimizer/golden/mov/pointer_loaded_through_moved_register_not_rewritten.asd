; case pointer_loaded_through_moved_register_not_rewritten
+ †      1 MOV      L edx eax	n1
+ ù      2 LOD      L ecx [edx+8]	n2
+ ≈      3 STI      L edx [ecx]	n3
; end of pointer_loaded_through_moved_register_not_rewritten
