; case p4_extended_added_to_itself_not_computed_in_eax
+ °      1 MOVSX    L ecx bl	n1
+ Å      2 ADD      L ecx ecx	n2
+ †      3 MOV      L eax ecx	n3
+ Ü      4 CCALL    C	n4
; end of p4_extended_added_to_itself_not_computed_in_eax
