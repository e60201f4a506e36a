; rendered from mov/cases.txt: do not edit
; the pointer is loaded into eax
+ †      1 MOV      L ecx eax	
+ ù      2 LOD      L eax [p]	
+ ≈      3 STI      L ecx [eax]	
; the pointer is loaded into the moved register
+ †      1 MOV      L ecx eax	
+ ù      2 LOD      L ecx [p]	
+ ≈      3 STI      L ecx [ecx]	
; the move's source is not eax
+ †      1 MOV      L ecx edx	
+ ù      2 LOD      L ebx [p]	
+ ≈      3 STI      L ecx [ebx]	
; end
