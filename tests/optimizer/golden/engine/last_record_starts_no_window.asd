; rendered from engine/cases.txt: do not edit
+ í1200011 JMP            L$9	
+ Å1200011 ADD      L eax 1	i = i + 1
