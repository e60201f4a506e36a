; rendered from lit/cases.txt: do not edit
; a literal moved into eax for a 0x86 line is loaded into eax
+ Ÿ      1 LIT      L ecx 65	c = 65
+        2 MOV      L eax ecx	ch
+ †      3 CVT      C     eax	chr
; end
