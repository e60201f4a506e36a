; rendered from not/cases.txt: do not edit
; the second pair in the other order
+ ¥      1 NOT      l eax	
+ ¥      2 NOT      l edx	
+ ¥      3 NOT      l edx	
+ ¥      4 NOT      l eax	
; 32-bit types
+ ¥      1 NOT      L eax	
+ ¥      2 NOT      L edx	
+ ¥      3 NOT      L eax	
+ ¥      4 NOT      L edx	
; a negation among them
+ ¥      1 NOT      l eax	
+ ¥      2 NOT      l edx	
+ £      3 NEG      l eax	
+ ¥      4 NOT      l edx	
; end
