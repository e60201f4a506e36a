; rendered from engine/cases.txt: do not edit
+ †1200011 MOV      L eax ebx	swap
+ †1200011 MOV      L ebx eax	back
+ Å1200011 ADD      L eax 1	i = i + 1
+ í1200011 JMP            L$9	
