; case pair_zero_test_keeps_the_copies
+        1 MOV      l esi eax	n1
+        2 MOV      l edi edx	n2
+ ¦      3 OR       C esi edi	n3
+ ™      4 Jz       ú     L$2	n4
; end of pair_zero_test_keeps_the_copies
