; rendered from lit/cases.txt: do not edit
; a literal stored through a pointer; the pointer load stays
+ ü      1 LIT      L eax 5	five
+ ù      2 LOD      L ebx [p]	p
+ ≈      3 STI      L eax [ebx]	p^ = 5
; end
