; rendered from cal/cases.txt: do not edit
; a byte result sign-extended: extend al
+ ­      1 CALL     B     j$Byte@4	n1
+        2 MOV      B bl  al	n2
+ ¡      3 MSX      L ebx bl	n3
; end
