; rendered from cal/cases.txt: do not edit
; an address pushed, then the result: push eax
+ ­      1 CALL     L     j$Sum@8	n1
+        2 MOV      L ebx eax	n2
+ œ      3 LEA      L ecx [buf]	n3
+ ©      4 PSH      L ecx ú	n4
+ ©      5 PSH      L ebx ú	n5
; end
