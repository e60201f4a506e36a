; rendered from lit/cases.txt: do not edit
; a Jnz
+ Ÿ      1 LIT      L eax 5	
+ ¦      2 OR       L eax eax	
+ —      3 Jnz      ú     L$1	
; tested by AND
+ Ÿ      1 LIT      L eax 5	
+ ‚      2 AND      L eax eax	
+ ™      3 Jz       ú     L$1	
; end
