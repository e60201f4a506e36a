; rendered from not/cases.txt: do not edit
; both halves of a 64-bit value complemented twice: all four lines go
+ ¥      1 NOT      l eax	a
+ ¥      2 NOT      l edx	b
+ ¥      3 NOT      l eax	c
+ ¥      4 NOT      l edx	d
; end
