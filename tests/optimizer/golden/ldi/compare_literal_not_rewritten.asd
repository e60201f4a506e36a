; rendered from ldi/cases.txt: do not edit
; the compare is 16-bit
+ ž1100011 LDI      L eax [ebx]	
+ Ÿ2200022 LIT      L ecx 100	
+ ‡3300033 CMP      I eax ecx	
; the literal's register is not compared
+ ž1100011 LDI      L eax [ebx]	
+ Ÿ2200022 LIT      L ecx 100	
+ ‡3300033 CMP      L eax edx	
; a move, not a compare
+ ž1100011 LDI      L eax [ebx]	
+ Ÿ2200022 LIT      L ecx 100	
+  3300033 MOV      L eax ecx	
