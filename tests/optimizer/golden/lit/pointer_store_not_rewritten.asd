; rendered from lit/cases.txt: do not edit
; the store goes through another register
+ ü      1 LIT      L eax 5	
+ ù      2 LOD      L ebx [p]	
+ ≈      3 STI      L eax [ecx]	
; another register stored
+ ü      1 LIT      L eax 5	
+ ù      2 LOD      L ebx [p]	
+ ≈      3 STI      L ecx [ebx]	
; end
