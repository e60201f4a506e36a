; rendered from lit/cases.txt: do not edit
; the literal is in eax, which the call overwrites
+ Ÿ      1 LIT      L eax 10	
+ ­      2 CALL     L     f	
+        3 MOV      L ebx edx	
+ ‡      4 CMP      L ebx eax	
; compared with the literal's register first: turning it round would reverse jumps
+ Ÿ      1 LIT      L ecx 10	
+ ­      2 CALL     L     f	
+        3 MOV      L ebx edx	
+ ‡      4 CMP      L ecx ebx	
; end
