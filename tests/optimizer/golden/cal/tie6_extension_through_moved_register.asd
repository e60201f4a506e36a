; rendered from cal/register_ties.txt: do not edit
; case tie6_extension_through_moved_register
+ ≠      1 CALL     L     j$F@4	n1
+ †      2 MOV      L ebx eax	n2
+ °      3 MSX      L ecx [ebx]	n3
+ Å      4 ADD      L ebx ecx	n4
+ †      5 MOV      L eax ebx	n5
+ Ü      6 CHR      C	n6
; end of tie6_extension_through_moved_register
