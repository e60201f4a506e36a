; rendered from engine/cases.txt: do not edit
; first
+ Å1200011 ADD      L eax 1	a
+ í1200011 JMP            L$9	
; second
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	b
+ í1200011 JMP            L$9	
