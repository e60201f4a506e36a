; rendered from logic/cases.txt: do not edit
; a register or-ed with itself after a logical operation on it
+ ‚1100011 AND      L eax ebx	m = m AND k
+ ¦2200022 OR       L eax eax	test
; 8-bit, after an exclusive or, tested by AND
+ É1100011 XOR      B al  bl	c = c XOR d
+ ‚2200022 AND      B al  al	test
; 16-bit, after an or with memory
+ ¦1100011 OR       I ax  [ebx]	f = f OR g
+ ¦2200022 OR       I ax  ax	test
