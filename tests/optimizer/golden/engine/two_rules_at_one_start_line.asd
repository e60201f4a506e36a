; rendered from engine/cases.txt: do not edit
+ ‚1200011 AND      L eax ebx	m = m AND k
+ ¦1200011 OR       L eax eax	test 1
+ ¦1200011 OR       L eax eax	test 2
+ ’1200011 JMP            L$9	
