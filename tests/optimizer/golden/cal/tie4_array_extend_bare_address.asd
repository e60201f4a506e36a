; rendered from cal/register_ties.txt: do not edit
; case tie4_array_extend_bare_address
+ ­      1 CALL     L     j$AryEleAddr@12	n1
+        2 MOV      L ebx eax	n2
+ ž      3 LDI      I cx  [ebx]	n3
+ ¡      4 MSX      L ecx cx	n4
; end of tie4_array_extend_bare_address
