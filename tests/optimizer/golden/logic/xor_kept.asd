; rendered from logic/cases.txt: do not edit
; an OR of the register with itself is redundant
+ ‚1100011 AND      L eax ebx	m = m AND k
+ ¦2200022 OR       L eax eax	test
; an XOR of the register with itself zeroes it and stays
+ ‚1100011 AND      L eax ebx	m = m AND k
+ É2200022 XOR      L eax eax	m = 0
