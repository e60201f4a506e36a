; rendered from lit/cases.txt: do not edit
; moved into another register
+ Ÿ      1 LIT      L ecx 65	
+        2 MOV      L ebx ecx	
+ †      3 CVT      C     ebx	
; end
