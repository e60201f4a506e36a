; case pointer_store_of_eax_through_other_pointer
+ †      1 MOV      L edx eax	n1
+ ù      2 LOD      L ecx [p]	n2
+ ≈      3 STI      L edx [ecx]	n3
; end of pointer_store_of_eax_through_other_pointer
