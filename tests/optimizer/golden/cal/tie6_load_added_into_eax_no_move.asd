; rendered from cal/register_ties.txt: do not edit
; case tie6_load_added_into_eax_no_move
+ ≠      1 CALL     L     j$F@4	n1
+ †      2 MOV      L eax eax	n2
+ ù      3 LOD      L ecx [eax]	n3
+ Å      4 ADD      L eax ecx	n4
+ †      5 MOV      L eax eax	n5
+ Ü      6 CHR      C	n6
; end of tie6_load_added_into_eax_no_move
