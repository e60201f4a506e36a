; rendered from lit/cases.txt: do not edit
; the result of a call compared with a literal
+ Ÿ      1 LIT      L ecx 10	ten
+ ­      2 CALL     L     f	call f
+        3 MOV      L ebx eax	r = f
+ ‡      4 CMP      L ebx ecx	if r = 10
; tested, the literal's register first
+ Ÿ      1 LIT      L ecx 10	
+ ­      2 CALL     L     f	
+        3 MOV      L ebx edx	
+ Ç      4 TST      L ecx ebx	if r AND 10
; 16-bit
+ Ÿ      1 LIT      I cx  10	
+ ­      2 CALL     I     f	
+        3 MOV      I bx  ax	
+ ‡      4 CMP      I bx  cx	
; end
