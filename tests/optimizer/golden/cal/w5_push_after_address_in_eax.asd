; rendered from cal/cases.txt: do not edit
; the address is loaded into eax: left alone
+ ­      1 CALL     L     j$Sum@8	n1
+        2 MOV      L ebx eax	n2
+ œ      3 LEA      L eax [buf]	n3
+ ©      4 PSH      L eax ú	n4
+ ©      5 PSH      L ebx ú	n5
; end
