; case pair_pushed_from_other_registers
+        1 MOV      l esi eax	n1
+        2 MOV      l edi edx	n2
+ ©      3 PSH      l edi	n3
+ ©      4 PSH      l esi	n4
; end of pair_pushed_from_other_registers
